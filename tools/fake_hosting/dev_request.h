#pragma once

#include "foundation/json.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrlQuery>
#include <functional>
#include <utility>
#include <vector>

namespace orvo::dev {

// One request as a development route sees it, whichever server received it: the development
// backend or the tests' FakeBackend.
struct DevRequest {
    QByteArray method;              // "GET", "POST", …
    QString path;                   // without "/api"
    QHash<QString, QString> params; // ":name" segments of the matched pattern
    QUrlQuery query;
    QByteArray body;
    QHash<QByteArray, QByteArray> headers; // lower-cased names
    QString token;                         // from "Authorization: Bearer …", empty when absent

    Json json() const; // the body as JSON; an empty body gives an empty object
    QString queryValue(const QString& key) const;
};

struct DevReply {
    int httpStatus = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
};

// Envelope answers as the production API gives them.
DevReply ok(const Json& body = nullptr);
DevReply fail(int status, const QString& message);
DevReply raw(int httpStatus, const QByteArray& contentType, const QByteArray& body);

using DevHandler = std::function<DevReply(const DevRequest&)>;

// The handler's answer; an exception it throws becomes the envelope status 500 with its text, as
// both servers answer a handler that fails.
DevReply answer(const DevHandler& handler, const DevRequest& request);

// "http://" and the host the request was sent to.
QString origin(const DevRequest& request);
// The address of the in-memory file `name` served at GET "/dev/files/<name>", for a client on the
// request's host.
QString mediaUrl(const DevRequest& request, const QString& name);

// Texts in `value` that start with "/dev/files/" or "/dev/media/" become absolute addresses on
// the request's host, so records can keep media paths that work whatever port the backend
// listens on.
Json withMediaUrls(const DevRequest& request, Json value);

} // namespace orvo::dev
