#include "gallery_agreement_server.h"

#include "foundation/json.h"

#include <QHostAddress>
#include <QThread>
#include <QtConcurrent>

namespace orvo::gallery {

namespace {

QByteArray envelope(int status, const QString& message, const Json& body) {
    Json j{{"status", status}, {"message", message.toStdString()}};
    if (!body.is_null())
        j["body"] = body;
    return QByteArray::fromStdString(j.dump());
}

QByteArray agreement(const QString& key) {
    if (key == u"broken")
        return envelope(500, QStringLiteral("协议服务暂时不可用"), nullptr);
    if (key == u"empty")
        return envelope(200, QStringLiteral("ok"), Json{{"title", "空协议"}, {"content", ""}});
    const char* html =
        "<h2>一、服务内容</h2>"
        "<p>云服务器按所选套餐提供计算、内存与磁盘资源，到期后未续费的实例将在七天后释放。</p>"
        "<h3>1.1 使用规范</h3>"
        "<ul><li>不得用于任何违法用途；</li><li>不得对其他用户发起攻击；</li><li>数据请自行备份。</li></ul>"
        "<p>详细的计费方式见 <a href=\"https://example.com/fees\">计费规则</a>；"
        "本地链接 <a href=\"file:///etc/passwd\">不会打开</a>。</p>"
        "<p><img src=\"file:///usr/share/pixmaps/debian-logo.png\"> 图片不会被加载。</p>"
        "<h2>二、退款</h2>"
        "<ol><li>购买后 24 小时内可申请全额退款；</li><li>超过 24 小时按剩余天数折算。</li></ol>"
        "<p>本协议自用户点击同意之日起生效。</p>";
    return envelope(200, QStringLiteral("ok"), Json{{"title", "云服务器服务协议"}, {"content", html}});
}

} // namespace

GalleryAgreementServer::GalleryAgreementServer(QObject* parent) : QObject(parent) {
    m_server.route(QStringLiteral("/api/sysAgreement/getAgreement/<arg>"), [](const QString& key) {
        return QtConcurrent::run([key] {
            QThread::msleep(1200); // a demo pause on a worker thread, so the placeholder shows
            return QHttpServerResponse("application/json", agreement(key));
        });
    });
    // The payment dialog's balance view.
    m_server.route(QStringLiteral("/api/userProperty/getProperty"), [] {
        return QHttpServerResponse(
            "application/json",
            envelope(200, QStringLiteral("ok"),
                     Json{{"balance", "128.50"}, {"rebate", "0"}, {"phone", "13800001234"}}));
    });
    m_port = m_server.listen(QHostAddress::LocalHost, 0);
}

QString GalleryAgreementServer::apiUrl() const {
    return m_port ? QStringLiteral("http://127.0.0.1:%1/api").arg(m_port) : QString();
}

} // namespace orvo::gallery
