#include "models/cloud_server/integration.h"

namespace orvo {

Integration Integration::fromJson(const Json& j) {
    Integration i;
    i.id = requireString(j, "id");
    i.integrationName = requireString(j, "integrationName");
    i.introduction = requireString(j, "introduction");
    i.gameVersion = requireString(j, "gameVersion");
    i.core = requireString(j, "core");
    i.isTest = requireString(j, "isTest");
    i.like = requireInt(j, "like");
    i.step = requireInt(j, "step");
    i.createTime = requireString(j, "createTime");
    i.nicknameCode = readOptString(j, "nicknameCode");
    i.headPortrait = requireString(j, "headPortrait");
    return i;
}

Json Integration::toJson() const {
    return Json{{"id", id},
                {"integrationName", integrationName},
                {"introduction", introduction},
                {"gameVersion", gameVersion},
                {"core", core},
                {"isTest", isTest},
                {"like", like},
                {"step", step},
                {"createTime", createTime},
                {"nicknameCode", jsonOrNull(nicknameCode)},
                {"headPortrait", headPortrait}};
}

} // namespace orvo
