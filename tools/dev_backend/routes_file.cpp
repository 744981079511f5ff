#include "dev_backend.h"
#include "dev_routes.h"
#include "form_parts.h"

#include <map>
#include <memory>
#include <optional>

namespace orvo::dev {

namespace {

constexpr qsizetype kMaxImageBytes = 5242880;
constexpr qsizetype kMaxChunkBytes = 5242880;
constexpr int kMaxChunks = 2000;

std::optional<FormPart> filePart(const DevRequest& r) {
    for (auto& part : formParts(r))
        if (part.name == "file")
            return part;
    return std::nullopt;
}

bool safeFileName(const QString& name) {
    if (name.isEmpty() || name.size() > 200 || name == QLatin1String(".") ||
        name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c == u'"')
            return false;
    return true;
}

QByteArray sniffImageType(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG"))
        return "image/png";
    if (bytes.startsWith("\xff\xd8\xff"))
        return "image/jpeg";
    if (bytes.startsWith("GIF8"))
        return "image/gif";
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return "image/webp";
    return "application/octet-stream";
}

QByteArray extensionFor(const QByteArray& type) {
    if (type == "image/png")
        return "png";
    if (type == "image/gif")
        return "gif";
    if (type == "image/webp")
        return "webp";
    return "jpg";
}

struct UploadState {
    int nextId = 1;
    // (user id, file name) → total pieces and the pieces stored so far
    struct Pieces {
        int total = 0;
        std::map<int, QByteArray> stored;
    };
    QHash<QString, Pieces> pending;
};

} // namespace

void registerFileRoutes(DevBackend& backend) {
    auto state = std::make_shared<UploadState>();

    backend.api(
        "POST", "/file/upload", backend.signedIn([&backend, state](const DevRequest& r, const QString&) {
            const auto part = filePart(r);
            if (!part)
                return fail(400, QStringLiteral("缺少文件"));
            if (part->body.size() > kMaxImageBytes)
                return raw(413, "text/html",
                           "<html><body><h1>413 Request Entity Too Large</h1></body></html>");
            const QByteArray type = sniffImageType(part->body);
            const QString name =
                QStringLiteral("img-%1.%2").arg(state->nextId++).arg(QString::fromLatin1(extensionFor(type)));
            backend.putFile(name, DevFile{part->body, type});
            return ok(Json(DevBackend::mediaUrl(r, name)));
        }));

    backend.api(
        "POST", "/file/upload/chunk", backend.signedIn([state](const DevRequest& r, const QString& userId) {
            bool okNumber = false, okTotal = false;
            const int number = r.queryValue(QStringLiteral("chunkNumber")).toInt(&okNumber);
            const int total = r.queryValue(QStringLiteral("totalChunks")).toInt(&okTotal);
            const QString fileName = r.queryValue(QStringLiteral("fileName"));
            if (!okNumber || !okTotal || total < 1 || total > kMaxChunks || number < 1 || number > total)
                return fail(400, QStringLiteral("分片编号无效"));
            if (!safeFileName(fileName))
                return fail(400, QStringLiteral("文件名无效"));
            const auto part = filePart(r);
            if (!part)
                return fail(400, QStringLiteral("缺少文件"));
            if (part->body.size() > kMaxChunkBytes)
                return fail(400, QStringLiteral("分片过大"));
            auto& pieces = state->pending[userId + QLatin1Char('/') + fileName];
            if (pieces.total != total) {
                pieces = UploadState::Pieces{};
                pieces.total = total;
            }
            pieces.stored[number] = part->body;
            return ok();
        }));

    backend.api("POST", "/file/upload/mergeChunks",
                backend.signedIn([&backend, state](const DevRequest& r, const QString& userId) {
                    const Json j = r.json();
                    const int total = static_cast<int>(readInt(j, "totalChunks"));
                    const QString fileName = readString(j, "fileName");
                    if (!safeFileName(fileName))
                        return fail(400, QStringLiteral("文件名无效"));
                    const QString key = userId + QLatin1Char('/') + fileName;
                    auto it = state->pending.find(key);
                    if (it == state->pending.end() || it->total != total ||
                        static_cast<int>(it->stored.size()) != total)
                        return fail(500, QStringLiteral("分片不完整，无法合并"));
                    QByteArray whole;
                    for (const auto& [number, bytes] : it->stored)
                        whole += bytes;
                    state->pending.erase(it);
                    const QString name = QStringLiteral("%1-%2").arg(state->nextId++).arg(fileName);
                    backend.putFile(name, DevFile{whole, "application/octet-stream"});
                    return ok(Json(DevBackend::mediaUrl(r, name)));
                }));

    // Media links: uploaded files and the seeded pictures.
    backend.control("GET", "/dev/files/:name", [&backend](const DevRequest& r) {
        const DevFile* f = backend.file(r.params.value(QStringLiteral("name")));
        if (!f)
            return raw(404, "text/plain", "no such file");
        DevReply reply = raw(200, f->contentType, f->bytes);
        reply.headers.emplace_back("Cache-Control", "max-age=3600");
        return reply;
    });
}

} // namespace orvo::dev
