#pragma once

#include "foundation/delta/delta_embed.h"
#include "foundation/delta/delta_style.h"
#include "foundation/json.h"

#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

class QTextDocument;

namespace orvo {

// A text that is not a delta document; the message says why.
class DeltaFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The plain-text form of an embed, for previews.
using DeltaEmbedText = std::function<QString(const DeltaEmbed&)>;

// A checked delta document: a non-empty list of insert operations, each {"insert": text or a
// one-key embed object, "attributes": optional object}, whose last operation is a text ending in
// a line break. Inline attributes: "bold", "italic", "underline", "strike", "code" (true or
// false), "color", "background", "link" (texts); line attributes on the break that ends a line:
// "blockquote" (true or false); other attributes are kept unread. Embeds have length 1; the known
// kinds "image", "video" and "timeStamp" hold a text. Offsets are UTF-16 units, as QString
// indices and QTextDocument positions count them.
//
// Anything else (not JSON, not a list, an empty list, retain or delete operations, an insert
// that is a number, a missing final line break, a known attribute of the wrong kind) is not a
// document. Callers that show backend content use fromTextOrEmpty: a text that is not a
// document shows as the empty document, never as raw text or HTML.
class DeltaDocument {
public:
    DeltaDocument(); // the empty document [{"insert":"\n"}]

    static DeltaDocument fromJson(const Json& ops); // raises DeltaFormatError
    static std::optional<DeltaDocument> tryFromJson(const Json& ops);
    static DeltaDocument fromText(const QString& jsonText); // raises DeltaFormatError
    static std::optional<DeltaDocument> tryFromText(const QString& jsonText);
    static DeltaDocument fromTextOrEmpty(const QString& jsonText);
    static bool isDocument(const QString& jsonText);
    // Why the value is not a document; nothing when it is one.
    static std::optional<QString> problem(const Json& ops);

    // The operations as read (an accepted document is kept exactly as given).
    const Json& ops() const { return m_ops; }
    QString toJsonText() const;

    int length() const;   // UTF-16 units, one per embed, the final line break included
    bool isEmpty() const; // nothing but the final line break
    bool isBlank() const; // no embed, and every text is white space
    // The text with each embed's plain form (defaultEmbedText unless given); the final line
    // break is left out.
    QString toPlainText(const DeltaEmbedText& embedText = {}) const;
    static QString defaultEmbedText(const DeltaEmbed& embed); // "[图片]", "[视频]", the time stamp's text

    // Replaces the content of `document` with this document, styled by `style`. The load is not
    // an undo step: the undo history starts afresh with the new content.
    void writeTo(QTextDocument& document, const DeltaStyle& style) const;
    // Reads the semantic properties back; attributes come out in a fixed key order, and
    // neighbouring inserts with equal attributes are merged, so our own output reads back exactly.
    static DeltaDocument fromTextDocument(const QTextDocument& document);

    bool operator==(const DeltaDocument& other) const { return m_ops == other.m_ops; }

private:
    explicit DeltaDocument(Json ops) : m_ops(std::move(ops)) {}
    Json m_ops;
};

} // namespace orvo
