#include "models/channel/channel_role.h"

namespace orvo {

namespace {

Json optionalText(const std::optional<QString>& v) {
    return v ? Json(*v) : Json(nullptr);
}

} // namespace

ChannelRole ChannelRole::fromJson(const Json& j) {
    if (!j.is_object())
        throw JsonError("channelRoles", "an element is not an object");
    ChannelRole r;
    r.id = readOptString(j, "id");
    r.roleName = readOptString(j, "roleName");
    r.roleColor = readOptString(j, "roleColor");
    r.roleMark = readOptString(j, "roleMark");
    r.roleColorType = readString(j, "roleColorType", QStringLiteral("single"));
    return r;
}

Json ChannelRole::toJson() const {
    return Json{{"id", optionalText(id)},
                {"roleName", optionalText(roleName)},
                {"roleColor", optionalText(roleColor)},
                {"roleMark", optionalText(roleMark)},
                {"roleColorType", roleColorType}};
}

} // namespace orvo
