#include "models/game/game_class.h"

namespace orvo {

GameClass GameClass::fromJson(const Json& j) {
    if (!j.is_object())
        throw JsonError("", std::string("a game class should be an object but is ") + j.type_name());
    return GameClass{requireString(j, "id"), requireString(j, "name")};
}

Json GameClass::toJson() const {
    return Json{{"id", id}, {"name", name}};
}

} // namespace orvo
