#include "dev_backend.h"
#include "dev_routes.h"

#include "foundation/diag.h"

#include <QVersionNumber>

namespace orvo::dev {

namespace {

// The version a started client is offered: its own with the last part raised.
QString nextVersion(const QString& appVersion) {
    const QVersionNumber running = QVersionNumber::fromString(appVersion);
    if (running.isNull())
        return QStringLiteral("9.9.9");
    QList<int> parts = running.segments();
    while (parts.size() < 3)
        parts.append(0);
    parts.last() += 1;
    return QVersionNumber(parts).toString();
}

QString releaseNotes(const QString& version) {
    return QStringLiteral("<h3>欧沃开黑 v%1</h3>"
                          "<p>这是开发后端提供的演示更新说明。</p>"
                          "<ul>"
                          "<li>新增：频道语音房间的成员列表支持搜索</li>"
                          "<li>优化：游戏房间延迟显示更加准确</li>"
                          "<li>修复：托盘消息偶尔不消失的问题</li>"
                          "</ul>"
                          "<p>远程图片不会被加载：<img src=\"http://127.0.0.1:9/never.png\"/></p>"
                          "<p><a href=\"https://www.orvo.gg\">了解更多</a></p>")
        .arg(version);
}

// A file that only stands in for an installer: no program, so nothing could run it, and on
// Linux the client refuses it at the signature check anyway.
QByteArray dummyInstaller(const QString& version) {
    QByteArray bytes = "ORVO DEVELOPMENT BACKEND: NOT AN INSTALLER (" + version.toUtf8() + ")\n";
    bytes.reserve(1 << 20);
    quint32 state = 0x9e3779b9u;
    while (bytes.size() < (1 << 20)) {
        state = state * 1664525u + 1013904223u;
        bytes.append(static_cast<char>(state >> 24));
    }
    return bytes;
}

} // namespace

void registerUpdateRoutes(DevBackend& backend) {
    // "--update-available": every start is offered a newer version (and gets the dummy file).
    backend.api("GET", "/sysVersion/checkUpdate", [&backend](const DevRequest& r) {
        const QString running = r.queryValue(QStringLiteral("appVersion"));
        Json result = Json::object();
        if (!backend.flag(QStringLiteral("--update-available"))) {
            result["isUpdate"] = false;
            return ok(result);
        }
        const QString target = nextVersion(running);
        result["isUpdate"] = true;
        result["targetVersion"] = target;
        result["content"] = releaseNotes(target);
        return ok(result);
    });
    backend.api("GET", "/sysVersion/appDownload", [](const DevRequest& r) {
        const QString version = r.queryValue(QStringLiteral("appVersion"));
        if (version.isEmpty())
            return fail(400, QStringLiteral("缺少版本号"));
        return raw(200, "application/octet-stream", dummyInstaller(version));
    });

    // Watched programs of the activity report: a few games and the three music players whose
    // window titles carry the song.
    backend.api("GET", "/sysProcess/getProcess", [](const DevRequest&) {
        Json list = Json::array();
        const std::pair<const char*, const char*> watched[] = {{"1", "javaw.exe"},
                                                               {"2", "League of Legends.exe"},
                                                               {"3", "cs2.exe"},
                                                               {"4", "GenshinImpact.exe"},
                                                               {"5", "dontstarve_steam_x64.exe"},
                                                               {"6", "cloudmusic.exe"},
                                                               {"7", "QQMusic.exe"},
                                                               {"8", "KuGou.exe"}};
        for (const auto& [id, name] : watched)
            list.push_back(Json{{"id", id}, {"processName", name}});
        return ok(list);
    });
    // Each report is printed, so a person sees what the client found running.
    backend.api("POST", "/userProcess/subProcess",
                backend.signedIn([](const DevRequest& r, const QString& userId) {
                    const Json entries = r.json();
                    if (!entries.is_array())
                        return fail(400, QStringLiteral("进程列表格式错误"));
                    diag(QStringLiteral("dev-backend: activity report of %1: %2")
                             .arg(userId, QString::fromUtf8(dumpJson(entries))));
                    return ok();
                }));
}

} // namespace orvo::dev
