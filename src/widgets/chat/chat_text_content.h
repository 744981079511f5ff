#pragma once

#include "foundation/delta/delta_document.h"

#include <QString>
#include <optional>

namespace orvo {

// What the text of a "text" content is drawn as.
enum class ChatTextKind { Empty, Rich, Html, Plain };

struct ChatTextContent {
    ChatTextKind kind = ChatTextKind::Empty;
    std::optional<DeltaDocument> document; // for Rich
};

// The one rule for a message's text, in order: an empty text draws nothing; a text that is the
// JSON of a delta document (a non-empty list) is rich text; any other text holding both "<" and
// ">" is HTML; everything else is plain text. Pure: nothing is laid out or loaded.
ChatTextContent _buildTextContent(const QString& text);

} // namespace orvo
