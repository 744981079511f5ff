#include "dev_backend.h"
#include "dev_routes.h"

namespace orvo::dev {

namespace {

Json demoUser() {
    return Json{{"id", DevBackend::demoUserId()},
                {"phone", DevBackend::demoPhone()},
                {"nickname", "欧沃小队长"},
                {"nicknameCode", "欧沃小队长#1001"},
                {"headPortrait", "/dev/media/avatar/10001.png"},
                {"background", "/dev/media/banner/10001.png"},
                {"introduction", "周末常在线，开黑随时叫我。"},
                {"state", "1"},
                {"inviteCode", "ORVO2024"},
                {"token", ""},
                {"createTime", "2024-03-18 20:15:00"},
                {"updateTime", "2025-11-02 09:30:00"},
                {"isOnline", true}};
}

} // namespace

void registerUserRoutes(DevBackend& backend) {
    backend.users().insert(DevBackend::demoUserId(), demoUser());

    // Any password signs the demo account in; other numbers are unknown here.
    backend.api("POST", "/user/pwdLogin", [&backend](const DevRequest& r) {
        const Json j = r.json();
        const QString phone = readString(j, "phone").trimmed();
        const QString password = readString(j, "password");
        if (phone.isEmpty() || password.isEmpty())
            return fail(500, QStringLiteral("请输入手机号和密码"));
        if (phone != DevBackend::demoPhone())
            return fail(
                500,
                QStringLiteral("账号或密码错误（开发后端只有演示账号 %1）").arg(DevBackend::demoPhone()));
        Json answer = Json::object();
        answer["user"] = backend.userView(r, DevBackend::demoUserId());
        answer["token"] = backend.issueToken(DevBackend::demoUserId());
        return ok(answer);
    });

    backend.api("GET", "/user/getInfo",
                backend.signedIn([&backend](const DevRequest& r, const QString& userId) {
                    const Json user = backend.userView(r, userId);
                    if (user.is_null())
                        return fail(500, QStringLiteral("用户不存在"));
                    return ok(user);
                }));

    backend.api("POST", "/user/logout", backend.signedIn([&backend](const DevRequest& r, const QString&) {
        backend.revokeToken(r.token);
        return ok();
    }));
}

} // namespace orvo::dev
