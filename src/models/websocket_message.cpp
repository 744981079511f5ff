#include "models/websocket_message.h"

namespace orvo {

WebSocketMessage WebSocketMessage::fromJson(const Json& j) {
    return fromJson(Json(j));
}

WebSocketMessage WebSocketMessage::fromJson(Json&& j) {
    if (!j.is_object())
        throw JsonError("", std::string("a push message should be an object but is ") + j.type_name());
    WebSocketMessage m;
    m.type = readString(j, "type");
    auto body = j.find("body");
    if (body != j.end() && !body->is_null()) {
        if (!body->is_object())
            throw JsonError("body", std::string("should be an object but is ") + body->type_name());
        m.body = std::move(*body);
    }
    return m;
}

WebSocketMessage WebSocketMessage::parse(const QString& text) {
    return fromJson(parseJson(text));
}

Json WebSocketMessage::toJson() const {
    return Json{{"type", type}, {"body", body}};
}

QString WebSocketMessage::toString() const {
    return QStringLiteral("{type: ") + type + QStringLiteral(", body: ") + dumpJsonText(body) +
           QStringLiteral("}");
}

} // namespace orvo
