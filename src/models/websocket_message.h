#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// One frame of the push connection: {"type", "body"}.
struct WebSocketMessage {
    QString type;               // absent or null reads as ""
    Json body = Json::object(); // absent or null reads as {}

    // Throws JsonError for a value that is not an object, a "type" that is not text or a "body"
    // that is not an object.
    static WebSocketMessage fromJson(const Json& j);
    // The same, taking the body over instead of copying it.
    static WebSocketMessage fromJson(Json&& j);
    // Decodes a text frame; throws JsonError when the text is not JSON or not a message.
    static WebSocketMessage parse(const QString& text);

    Json toJson() const;
    // "{type: …, body: …}" for diagnostic lines.
    QString toString() const;
};

} // namespace orvo
