#include "file_upload_routes.h"

#include "fake_hosting.h"
#include "fake_path.h"
#include "form_parts.h"
#include "signed_addresses.h"

#include <QStringList>

namespace orvo::dev {

namespace {

constexpr std::chrono::seconds kAddressLifetime{600};

DevReply refused(int status, const QString& text) {
    return raw(status, "text/plain; charset=utf-8", text.toUtf8());
}

bool acceptableName(const QString& name) {
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(QChar(0)) || name.contains(u'\\'))
        return false;
    const QStringList segments = name.split(u'/');
    for (const QString& segment : segments)
        if (!isFakeName(segment))
            return false;
    return true;
}

DevReply storeUpload(FakeHosting& hosting, const QString& serverId, const DevRequest& request) {
    if (request.body.size() > kMaxUploadBodyBytes)
        return refused(413, QStringLiteral("request body too large"));
    FakeFileTree* tree = hosting.tree(serverId);
    if (!tree)
        return refused(404, QStringLiteral("no such server"));
    QString folder = request.queryValue(QStringLiteral("directory"));
    if (!folder.endsWith(u'/'))
        folder += u'/';
    const std::optional<FakePath> target = fakePath(folder);
    if (!target)
        return refused(400, QStringLiteral("invalid directory"));
    QString name;
    const FormPart* file = nullptr;
    const std::vector<FormPart> parts = formParts(request);
    for (const FormPart& part : parts) {
        if (part.name == "name" && part.fileName.isEmpty())
            name = QString::fromUtf8(part.body);
        else if (part.name == "files")
            file = &part;
    }
    if (!file)
        return refused(400, QStringLiteral("missing file part"));
    if (!acceptableName(name))
        return refused(400, QStringLiteral("invalid name"));
    QStringList segments = name.split(u'/');
    segments.removeLast();
    QString at = folder;
    try {
        for (const QString& segment : segments) {
            at += segment + u'/';
            try {
                tree->createFolder(at);
            } catch (const FakeTreeError&) {
                // Already there; a file in its place fails the write below.
            }
        }
        tree->write(folder + name, file->body);
    } catch (const FakeTreeError& e) {
        return refused(400, e.message());
    }
    return raw(200, "application/json", QByteArrayLiteral("{\"ok\":true}"));
}

} // namespace

void addFileUploadRoutes(FakeHosting& hosting, SignedAddresses& addresses,
                         std::function<std::optional<quint16>()> uploadPort) {
    hosting.addApiRoute("GET", QStringLiteral("/servers/files/getUploadFile/:serverId"),
                        [&hosting, &addresses, uploadPort](const DevRequest& r) {
                            const QString serverId = r.params.value(QStringLiteral("serverId"));
                            if (!hosting.tree(serverId))
                                return fail(404, QStringLiteral("没有这台服务器: %1").arg(serverId));
                            DevRequest on = r;
                            if (const std::optional<quint16> port = uploadPort ? uploadPort() : std::nullopt)
                                on.headers.insert("host", "127.0.0.1:" + QByteArray::number(*port));
                            const QString address =
                                addresses.issue(on, "POST", QStringLiteral("upload"), kAddressLifetime,
                                                [&hosting, serverId](const DevRequest& upload) {
                                                    return storeUpload(hosting, serverId, upload);
                                                });
                            return ok(Json(address.toStdString()));
                        });
}

} // namespace orvo::dev
