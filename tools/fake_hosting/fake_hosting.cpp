#include "fake_hosting.h"

#include "file_edit_routes.h"
#include "file_move_routes.h"

#include "file_listing.h"
#include "game_config_routes.h"

#include <QFileInfo>
#include <QUrl>

namespace orvo::dev {

namespace {

// By extension; text of any kind is sent as plain text, so nothing a demo file holds runs as a
// page of the backend's origin.
QByteArray contentTypeOf(const QString& path) {
    static const std::pair<const char*, const char*> kTypes[] = {
        {"png", "image/png"},       {"jpg", "image/jpeg"},        {"jpeg", "image/jpeg"},
        {"gif", "image/gif"},       {"webp", "image/webp"},       {"mp4", "video/mp4"},
        {"pdf", "application/pdf"}, {"zip", "application/zip"},   {"jar", "application/java-archive"},
        {"gz", "application/gzip"}, {"json", "application/json"},
    };
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const auto& [extension, type] : kTypes)
        if (suffix == QLatin1String(extension))
            return type;
    static const char* const kTexts[] = {"txt", "log", "properties", "yml",  "yaml", "ini",
                                         "lua", "sh",  "cfg",        "conf", "md",   "toml"};
    for (const char* extension : kTexts)
        if (suffix == QLatin1String(extension))
            return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

DevReply notFound(const QString& message) {
    return raw(404, "text/plain; charset=utf-8", message.toUtf8());
}

} // namespace

FakeHosting::FakeHosting(const Clock& clock) : m_clock(clock) {
    m_controlRoutes.push_back({"GET", QStringLiteral("/dev/hosting/:serverId/:file"),
                               [this](const DevRequest& r) { return serveFile(r); }});
    m_controlRoutes.push_back({"POST", QStringLiteral("/dev/hosting/reset"),
                               [this](const DevRequest& r) { return resetRequest(r); }});
    addGameConfigRoutes(*this);
    addApiRoute("GET", QStringLiteral("/servers/files/getFilesList"),
                [this](const DevRequest& r) { return listFiles(*this, r); });
    addFileEditRoutes(*this);
    addFileMoveRoutes(*this);
}

void FakeHosting::addServer(const QString& serverId, Seed seed) {
    auto it = m_servers.find(serverId);
    if (it == m_servers.end())
        it = m_servers.emplace(serverId, Server{{}, FakeFileTree(m_clock)}).first;
    it->second.seed = std::move(seed);
    reset(serverId);
}

QStringList FakeHosting::serverIds() const {
    QStringList ids;
    for (const auto& [id, server] : m_servers)
        ids << id;
    return ids;
}

FakeFileTree* FakeHosting::tree(const QString& serverId) {
    auto it = m_servers.find(serverId);
    return it == m_servers.end() ? nullptr : &it->second.tree;
}

bool FakeHosting::reset(const QString& serverId) {
    auto it = m_servers.find(serverId);
    if (it == m_servers.end())
        return false;
    FakeFileTree fresh(m_clock);
    if (it->second.seed)
        it->second.seed(fresh, m_clock.now());
    it->second.tree = std::move(fresh);
    return true;
}

QString FakeHosting::storageUrl(const DevRequest& request, const QString& serverId, const QString& file) {
    return origin(request) + QStringLiteral("/dev/hosting/") +
           QString::fromLatin1(QUrl::toPercentEncoding(serverId)) + QLatin1Char('/') +
           QString::fromLatin1(QUrl::toPercentEncoding(file));
}

void FakeHosting::addApiRoute(const QByteArray& method, const QString& pattern, DevHandler handler) {
    m_apiRoutes.push_back({method, pattern, std::move(handler)});
}

DevReply FakeHosting::serveFile(const DevRequest& request) {
    const QString serverId = request.params.value(QStringLiteral("serverId"));
    const QString file = request.params.value(QStringLiteral("file"));
    FakeFileTree* files = tree(serverId);
    if (!files)
        return notFound(QStringLiteral("没有这台服务器: %1").arg(serverId));
    QByteArray bytes;
    try {
        bytes = files->read(file);
    } catch (const FakeTreeError& e) {
        return notFound(e.message());
    }
    DevReply reply = raw(200, contentTypeOf(file), bytes);
    reply.headers.emplace_back("X-Content-Type-Options", "nosniff");
    return reply;
}

DevReply FakeHosting::resetRequest(const DevRequest& request) {
    const Json body = request.json();
    QStringList done;
    if (hasValue(body, "serverId")) {
        const QString serverId = readString(body, "serverId");
        if (!reset(serverId))
            return fail(404, QStringLiteral("没有这台服务器: %1").arg(serverId));
        done << serverId;
    } else {
        done = serverIds();
        for (const QString& id : done)
            reset(id);
    }
    Json ids = Json::array();
    for (const QString& id : done)
        ids.push_back(id);
    return ok(Json{{"reset", ids}});
}

} // namespace orvo::dev
