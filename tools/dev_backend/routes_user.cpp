#include "dev_backend.h"
#include "dev_routes.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace orvo::dev {

namespace {

// A round, two-tone avatar: a gradient disc with a lighter "head and shoulders" shape.
QByteArray avatarImage(QColor from, QColor to) {
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient disc(0, 0, 256, 256);
    disc.setColorAt(0, from);
    disc.setColorAt(1, to);
    p.setBrush(disc);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(0, 0, 256, 256));
    QPainterPath outline;
    outline.addEllipse(QRectF(0, 0, 256, 256));
    p.setClipPath(outline);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawEllipse(QRectF(88, 52, 80, 80));
    p.drawEllipse(QRectF(48, 150, 160, 170));
    p.end();
    return pngBytes(image);
}

QByteArray bannerImage() {
    QImage image(960, 240, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 960, 240);
    sky.setColorAt(0, QColor(0x1f, 0x2a, 0x5c));
    sky.setColorAt(1, QColor(0x7b, 0x3f, 0xe4));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        QRadialGradient glow(QPointF(120 + i * 150, 80 + (i % 3) * 40), 90);
        glow.setColorAt(0, QColor(255, 255, 255, 60));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(glow);
        p.drawEllipse(QPointF(120 + i * 150, 80 + (i % 3) * 40), 90, 90);
    }
    p.end();
    return pngBytes(image);
}

Json demoUser() {
    return Json{{"id", DevBackend::demoUserId()},
                {"phone", DevBackend::demoPhone()},
                {"nickname", "欧沃玩家"},
                {"nicknameCode", "0427"},
                {"headPortrait", "/dev/files/avatar-10001.png"},
                {"background", "/dev/files/banner-10001.png"},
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
    backend.putFile(QStringLiteral("avatar-10001.png"),
                    DevFile{avatarImage(QColor(0xff, 0x8a, 0x3d), QColor(0xe8, 0x3e, 0x8c)), "image/png"});
    backend.putFile(QStringLiteral("banner-10001.png"), DevFile{bannerImage(), "image/png"});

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
