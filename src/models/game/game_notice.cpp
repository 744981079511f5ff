#include "models/game/game_notice.h"

namespace orvo {

GameNotice GameNotice::fromJson(const Json& j) {
    if (!j.is_object())
        throw JsonError("", std::string("a notice should be an object but is ") + j.type_name());
    GameNotice n;
    n.id = readString(j, "id");
    n.createTime = readOptString(j, "createTime");
    n.createUser = readOptString(j, "createUser");
    n.updateTime = readOptString(j, "updateTime");
    n.updateUser = readOptString(j, "updateUser");
    n.deletedAt = readOptString(j, "deletedAt");
    n.title = readString(j, "title");
    n.content = readString(j, "content");
    n.type = readString(j, "type");
    n.sort = lenientInt(j, "sort", 0);
    return n;
}

Json GameNotice::toJson() const {
    return Json{{"id", id},
                {"createTime", jsonOrNull(createTime)},
                {"createUser", jsonOrNull(createUser)},
                {"updateTime", jsonOrNull(updateTime)},
                {"updateUser", jsonOrNull(updateUser)},
                {"deletedAt", jsonOrNull(deletedAt)},
                {"title", title},
                {"content", content},
                {"type", type},
                {"sort", sort}};
}

} // namespace orvo
