#include "file_edit_routes.h"

#include "fake_hosting.h"

#include <QStringDecoder>

namespace orvo::dev {

namespace {

DevReply previewFile(FakeHosting& hosting, const DevRequest& request) {
    const QString serverId = request.queryValue(QStringLiteral("serverId"));
    const QString file = request.queryValue(QStringLiteral("file"));
    FakeFileTree* tree = hosting.tree(serverId);
    if (!tree)
        return fail(404, QStringLiteral("没有这台服务器: %1").arg(serverId));
    QByteArray bytes;
    try {
        bytes = tree->read(file);
    } catch (const FakeTreeError& e) {
        return fail(400, e.message());
    }
    if (bytes.size() > kMaxPreviewBytes)
        return fail(400, QStringLiteral("文件过大，无法预览"));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError() || bytes.contains('\0'))
        return fail(400, QStringLiteral("不是文本文件，无法预览"));
    return ok(Json(text.toStdString()));
}

DevReply saveFile(FakeHosting& hosting, const DevRequest& request) {
    const Json body = request.json();
    const QString serverId = readString(body, "serverId", {});
    FakeFileTree* tree = hosting.tree(serverId);
    if (!tree)
        return fail(404, QStringLiteral("没有这台服务器: %1").arg(serverId));
    const auto content = body.find("content");
    if (content == body.end() || !content->is_string())
        return fail(400, QStringLiteral("缺少文件内容"));
    try {
        tree->write(readString(body, "file", {}), QByteArray::fromStdString(content->get<std::string>()));
    } catch (const FakeTreeError& e) {
        return fail(400, e.message());
    }
    return ok();
}

} // namespace

void addFileEditRoutes(FakeHosting& hosting) {
    hosting.addApiRoute("GET", QStringLiteral("/servers/files/previewFile"),
                        [&hosting](const DevRequest& r) { return previewFile(hosting, r); });
    hosting.addApiRoute("POST", QStringLiteral("/servers/files/saveFile"),
                        [&hosting](const DevRequest& r) { return saveFile(hosting, r); });
}

} // namespace orvo::dev
