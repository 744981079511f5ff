#include "dev_request.h"

#include <QUrl>
#include <exception>

namespace orvo::dev {

Json DevRequest::json() const {
    if (body.trimmed().isEmpty())
        return Json::object();
    return parseJson(body);
}

QString DevRequest::queryValue(const QString& key) const {
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

DevReply ok(const Json& body) {
    Json e = {{"status", 200}, {"message", "ok"}};
    if (!body.is_null())
        e["body"] = body;
    return DevReply{200, "application/json", dumpJson(e), {}};
}

DevReply fail(int status, const QString& message) {
    Json e = {{"status", status}, {"message", message}};
    return DevReply{200, "application/json", dumpJson(e), {}};
}

DevReply raw(int httpStatus, const QByteArray& contentType, const QByteArray& body) {
    return DevReply{httpStatus, contentType, body, {}};
}

DevReply answer(const DevHandler& handler, const DevRequest& request) {
    try {
        return handler(request);
    } catch (const std::exception& e) {
        return fail(500, QString::fromUtf8(e.what()));
    }
}

QString origin(const DevRequest& request) {
    QString host = QString::fromLatin1(request.headers.value("host"));
    if (host.isEmpty())
        host = QStringLiteral("127.0.0.1");
    return QStringLiteral("http://") + host;
}

QString mediaUrl(const DevRequest& request, const QString& name) {
    return origin(request) + QStringLiteral("/dev/files/") +
           QString::fromLatin1(QUrl::toPercentEncoding(name));
}

Json withMediaUrls(const DevRequest& request, Json value) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text.rfind("/dev/files/", 0) == 0) {
            const QString name = QUrl::fromPercentEncoding(QByteArray::fromStdString(text.substr(11)));
            return Json(mediaUrl(request, name));
        }
        if (text.rfind("/dev/media/", 0) == 0)
            return Json(origin(request) + QString::fromStdString(text));
        return value;
    }
    if (value.is_object() || value.is_array())
        for (auto& item : value)
            item = withMediaUrls(request, std::move(item));
    return value;
}

} // namespace orvo::dev
