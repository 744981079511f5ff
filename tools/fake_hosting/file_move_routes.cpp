#include "file_move_routes.h"

#include "fake_hosting.h"

#include <QStringList>

namespace orvo::dev {

std::optional<QString> resolveAgainst(const QString& base, const QString& relative) {
    QStringList segments;
    if (!relative.startsWith(u'/'))
        segments = base.split(u'/', Qt::SkipEmptyParts);
    const bool folder = relative.endsWith(u'/');
    for (const QString& segment : relative.split(u'/', Qt::SkipEmptyParts)) {
        if (segment == u".")
            continue;
        if (segment == u"..") {
            if (segments.isEmpty())
                return std::nullopt;
            segments.removeLast();
            continue;
        }
        segments << segment;
    }
    QString path = u'/' + segments.join(u'/');
    if (folder && !segments.isEmpty())
        path += u'/';
    return path;
}

namespace {

DevReply renameFiles(FakeHosting& hosting, const DevRequest& request) {
    const Json body = request.json();
    FakeFileTree* tree = hosting.tree(readString(body, "serverId", {}));
    if (!tree)
        return fail(404, QStringLiteral("没有这台服务器"));
    QString folder = readString(body, "path", QStringLiteral("/"));
    if (!folder.endsWith(u'/'))
        folder += u'/';
    const auto files = body.find("files");
    if (files == body.end() || !files->is_array() || files->empty())
        return fail(400, QStringLiteral("没有要移动的文件"));
    std::vector<std::pair<QString, QString>> moves;
    for (const Json& file : *files) {
        const QString from = readString(file, "from", {});
        const std::optional<QString> to = resolveAgainst(folder, readString(file, "to", {}));
        if (from.isEmpty() || from.contains(u'/') || !to || *to == u"/")
            return fail(400, QStringLiteral("目标路径无效: %1").arg(readString(file, "to", {})));
        moves.emplace_back(folder + from, *to);
    }
    try {
        tree->move(moves);
    } catch (const FakeTreeError& e) {
        return fail(400, e.message());
    }
    return ok();
}

} // namespace

void addFileMoveRoutes(FakeHosting& hosting) {
    hosting.addApiRoute("POST", QStringLiteral("/servers/files/renameFile"),
                        [&hosting](const DevRequest& r) { return renameFiles(hosting, r); });
}

} // namespace orvo::dev
