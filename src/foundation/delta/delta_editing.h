#pragma once

#include "foundation/delta/delta_embed.h"
#include "foundation/delta/delta_style.h"

#include <QVariant>
#include <optional>

class QTextCursor;
class QTextDocument;

namespace orvo {

enum class DeltaInlineKey { Bold, Italic, Underline, Strike, Code, Color, Background, Link };

// Formatting operations of editors on a QTextDocument loaded from a delta document. They change
// the semantic properties and the look together, in one undo step.
class DeltaEditing {
public:
    // Whether every character of the selection carries the attribute; without a selection,
    // whether the next typed character will (the toolbar toggles' state).
    static bool hasInline(const QTextCursor& cursor, DeltaInlineKey key);
    // The text value of "color", "background" or "link" there (empty when none or mixed).
    static QString inlineText(const QTextCursor& cursor, DeltaInlineKey key);
    // Whether every line the selection touches is a quote line.
    static bool isBlockquote(const QTextCursor& cursor);

    // Sets the attribute on the selection: a truth value for the toggles, a text for "color",
    // "background" and "link" (false or an empty text clears it). Without a selection it changes
    // the format of the next typed character; an editor keeps that by passing the cursor back
    // with QTextEdit::setTextCursor.
    static void setInline(QTextCursor& cursor, DeltaInlineKey key, const QVariant& value,
                          const DeltaStyle& style);
    // Makes every line the selection touches a quote line, or a plain one.
    static void setBlockquote(QTextCursor& cursor, bool on, const DeltaStyle& style);

    // Inserts an embed at the cursor (replacing the selection); it takes one position.
    static void insertEmbed(QTextCursor& cursor, const DeltaEmbed& embed);
    // The embed at a document position, if there is one.
    static std::optional<DeltaEmbed> embedAt(const QTextDocument& document, int position);
};

} // namespace orvo
