#pragma once

#include "foundation/json.h"

#include <QString>
#include <QTextFormat>

class QTextCharFormat;
class QTextBlockFormat;

namespace orvo {

// User properties that hold the semantic attributes of a delta document on QTextDocument formats.
// Visual properties (weight, colours, margins) are derived from them and never read back.
namespace delta_property {
enum : int {
    Base = QTextFormat::UserProperty + 0x4400,
    Bold = Base,
    Italic,
    Underline,
    Strike,
    Code,
    Color,       // QString as written in the document
    Background,  // QString
    Link,        // QString
    InlineExtra, // QString: compact JSON object of attributes this client does not interpret
    Blockquote,  // on QTextBlockFormat
    LineExtra,   // on QTextBlockFormat: compact JSON object of other line attributes
    EmbedType,   // on an embed's char format
    EmbedData,   // compact JSON of the embed's value
};
} // namespace delta_property

// The attributes of a run of text (or of an embed). Attributes this client does not interpret
// are kept in `extra`, so a document passes through an editor without losing them.
struct DeltaInlineFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool code = false;
    QString color;      // empty: none
    QString background; // empty: none
    QString link;       // empty: none
    QString extra;      // compact JSON object text, empty when there is none

    bool isPlain() const;
    bool operator==(const DeltaInlineFormat&) const = default;

    // The "attributes" object, keys in a fixed order (bold, italic, underline, strike, code,
    // color, background, link, then the others as read); an empty object when plain.
    Json toJson() const;
    // From a checked "attributes" object (DeltaDocument checks the kinds of known keys first).
    static DeltaInlineFormat fromJson(const Json& attributes);

    void writeTo(QTextCharFormat& format) const; // semantic properties only
    static DeltaInlineFormat fromCharFormat(const QTextFormat& format);
};

// The attributes of a line, written on the line break that ends it.
struct DeltaLineFormat {
    bool blockquote = false;
    QString extra; // compact JSON object text of other line attributes

    bool isPlain() const { return !blockquote && extra.isEmpty(); }
    bool operator==(const DeltaLineFormat&) const = default;

    Json toJson() const; // blockquote first, then the others as read
    static DeltaLineFormat fromJson(const Json& attributes);

    void writeTo(QTextBlockFormat& format) const;
    static DeltaLineFormat fromBlockFormat(const QTextFormat& format);
};

} // namespace orvo
