#include "models/cloud_server/cloud_server_integration.h"

namespace orvo {

CloudServerIntegration CloudServerIntegration::fromJson(const Json& j) {
    CloudServerIntegration c;
    if (!j.is_object())
        return c;
    c.id = lenientString(j, "id");
    c.integrationName = lenientString(j, "integrationName");
    c.introduction = lenientString(j, "introduction");
    c.gameVersion = lenientString(j, "gameVersion");
    c.core = lenientString(j, "core");
    c.dockerImage = lenientString(j, "dockerImage");
    c.clientUrl = lenientString(j, "clientUrl");
    c.serverUrl = lenientString(j, "serverUrl");
    c.isTest = lenientString(j, "isTest");
    c.like = lenientInt(j, "like");
    c.step = lenientInt(j, "step");
    c.nickname = lenientString(j, "nickname");
    c.nicknameCode = lenientString(j, "nicknameCode");
    c.headPortrait = lenientString(j, "headPortrait");
    return c;
}

Json CloudServerIntegration::toJson() const {
    return Json{{"id", id},
                {"integrationName", integrationName},
                {"introduction", introduction},
                {"gameVersion", gameVersion},
                {"core", core},
                {"dockerImage", dockerImage},
                {"clientUrl", clientUrl},
                {"serverUrl", serverUrl},
                {"isTest", isTest},
                {"like", like},
                {"step", step},
                {"nickname", nickname},
                {"nicknameCode", nicknameCode},
                {"headPortrait", headPortrait}};
}

} // namespace orvo
