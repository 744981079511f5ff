#include "file_listing.h"

#include "fake_hosting.h"

namespace orvo::dev {

namespace {

QString suffixOf(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot <= 0 ? QString() : name.mid(dot + 1).toLower();
}

} // namespace

QString listingMimeType(const QString& name, bool folder) {
    if (folder)
        return QStringLiteral("inode/directory");
    static const std::pair<const char*, const char*> kTypes[] = {
        {"txt", "text/plain; charset=utf-8"},
        {"log", "text/plain; charset=utf-8"},
        {"properties", "text/x-properties; charset=utf-8"},
        {"cfg", "text/plain; charset=utf-8"},
        {"ini", "text/plain; charset=utf-8"},
        {"lua", "text/plain; charset=utf-8"},
        {"md", "text/plain; charset=utf-8"},
        {"toml", "text/plain; charset=utf-8"},
        {"conf", "text/plain; charset=utf-8"},
        {"sh", "text/x-shellscript; charset=utf-8"},
        {"js", "text/javascript; charset=utf-8"},
        {"xml", "text/xml; charset=utf-8"},
        {"json", "application/json"},
        {"yml", "text/x-yaml; charset=utf-8"},
        {"yaml", "text/x-yaml; charset=utf-8"},
        {"jar", "application/java-archive"},
        {"zip", "application/zip"},
        {"gz", "application/gzip"},
        {"tgz", "application/gzip"},
        {"rar", "application/vnd.rar"},
        {"7z", "application/x-7z-compressed"},
        {"png", "image/png"},
        {"jpg", "image/jpeg"},
        {"jpeg", "image/jpeg"},
        {"gif", "image/gif"},
        {"mp4", "video/mp4"},
        {"ogg", "audio/ogg"},
        {"mp3", "audio/mpeg"},
        {"pdf", "application/pdf"},
        {"py", "text/x-python; charset=utf-8"},
        {"go", "text/x-go; charset=utf-8"},
        {"java", "text/x-java; charset=utf-8"},
        {"php", "text/x-php; charset=utf-8"},
        {"css", "text/css; charset=utf-8"},
        {"dart", "text/x-dart; charset=utf-8"},
    };
    const QString suffix = suffixOf(name);
    for (const auto& [extension, type] : kTypes)
        if (suffix == QLatin1String(extension))
            return QString::fromLatin1(type);
    return QStringLiteral("application/octet-stream");
}

DevReply listFiles(FakeHosting& hosting, const DevRequest& request) {
    const QString serverId = request.queryValue(QStringLiteral("serverId"));
    const QString folder = request.queryValue(QStringLiteral("path"));
    FakeFileTree* tree = hosting.tree(serverId);
    if (!tree)
        return fail(404, QStringLiteral("没有这台服务器: %1").arg(serverId));
    if (!folder.endsWith(u'/'))
        return fail(400, QStringLiteral("不是文件夹: %1").arg(folder));
    std::vector<FakeEntry> entries;
    try {
        entries = tree->list(folder);
    } catch (const FakeTreeError& e) {
        return fail(400, e.message());
    }
    Json list = Json::array();
    for (const FakeEntry& entry : entries) {
        const QString type = listingMimeType(entry.name, entry.folder);
        Json j = Json::object();
        j["type"] = type;
        j["file_size"] = entry.size;
        j["last_modified"] = entry.modified.toSecsSinceEpoch();
        j["basename"] = entry.name;
        j["extension"] = entry.folder ? QString() : suffixOf(entry.name);
        if (type.startsWith(u"image/") || type.startsWith(u"video/"))
            j["url"] = FakeHosting::storageUrl(request, serverId, folder + entry.name);
        list.push_back(std::move(j));
    }
    return ok(list);
}

} // namespace orvo::dev
