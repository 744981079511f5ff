#include "channel_demo.h"
#include "dev_backend.h"

namespace orvo::dev {

namespace {

Json hotJson(const DemoServer& server) {
    Json badges = Json::array();
    for (const Json& b : server.badges)
        badges.push_back(b);
    Json j = Json::object();
    j["channelId"] = server.id;
    j["name"] = server.name;
    j["icon"] = server.icon.isEmpty() ? Json(nullptr) : Json(server.icon);
    j["background"] = server.background.isEmpty() ? Json(nullptr) : Json(server.background);
    j["level"] = server.level > 1 ? Json(server.level) : Json(nullptr);
    j["defaultChannel"] = server.defaultChannel.isEmpty() ? Json(nullptr) : Json(server.defaultChannel);
    const Json* preset = server.hotColors.is_null() ? findColorPreset(server.backgroundColorId) : nullptr;
    const QString fontColor = preset ? toQString((*preset)["fontColor"]) : server.hotFontColor;
    j["backgroundColor"] = preset ? (*preset)["color"] : server.hotColors;
    j["backgroundFontColor"] = fontColor.isEmpty() ? Json(nullptr) : Json(fontColor);
    j["inviteId"] = server.inviteCode;
    j["tag"] = nullptr;
    j["introduce"] = server.introduce.isEmpty() ? Json(nullptr) : Json(server.introduce);
    j["channelBadges"] = server.badges.empty() ? Json(nullptr) : badges;
    j["channelUserNum"] = server.members;
    j["channelOnlineUserNum"] = server.online;
    return j;
}

} // namespace

void registerChannelHotRoutes(DevBackend& backend, const std::shared_ptr<ChannelState>& state) {
    std::shared_ptr<ChannelState> s = state;
    backend.api("GET", "/channelHot/getChannelHostList",
                backend.signedIn([s](const DevRequest& r, const QString&) {
                    const QString keyword = r.queryValue(QStringLiteral("keyword")).trimmed();
                    Json list = Json::array();
                    for (const DemoServer& server : s->servers) {
                        if (!server.recommended)
                            continue;
                        if (!keyword.isEmpty() && !server.name.contains(keyword, Qt::CaseInsensitive))
                            continue;
                        list.push_back(hotJson(server));
                    }
                    return ok(withMediaUrls(r, std::move(list)));
                }));
}

} // namespace orvo::dev
