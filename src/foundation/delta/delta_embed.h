#pragma once

#include "foundation/json.h"

#include <QString>
#include <QTextFormat>
#include <optional>

class QTextCharFormat;

namespace orvo {

// One embedded object of a delta document: {"image": "https://…"}, {"video": "…"},
// {"timeStamp": "…"} or any other single-key object. In a QTextDocument it is one object
// replacement character (one position, like its length of 1 in the delta) whose char format
// carries the key and the value; DeltaEmbedHandler draws it.
struct DeltaEmbed {
    static constexpr int ObjectType = QTextFormat::UserObject + 0x44;

    static inline const QString Image = QStringLiteral("image");
    static inline const QString Video = QStringLiteral("video");
    static inline const QString TimeStamp = QStringLiteral("timeStamp");

    QString type; // the embed's key
    Json data;    // its value: a text for the known kinds, kept as read for others

    // The value when it is a text (the address of an image or video, the time stamp's text).
    QString text() const;
    Json toJson() const; // {type: data}

    // Writes key and value into a char format and marks it as this kind of object.
    void writeTo(QTextCharFormat& format) const;
    // The embed a char format carries, if it is one of ours.
    static std::optional<DeltaEmbed> fromCharFormat(const QTextFormat& format);

    bool operator==(const DeltaEmbed& other) const { return type == other.type && data == other.data; }
};

} // namespace orvo
