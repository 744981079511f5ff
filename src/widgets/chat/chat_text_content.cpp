#include "widgets/chat/chat_text_content.h"

namespace orvo {

ChatTextContent _buildTextContent(const QString& text) {
    if (text.isEmpty())
        return {};
    if (std::optional<DeltaDocument> document = DeltaDocument::tryFromText(text))
        return {ChatTextKind::Rich, std::move(document)};
    if (text.contains(u'<') && text.contains(u'>'))
        return {ChatTextKind::Html, std::nullopt};
    return {ChatTextKind::Plain, std::nullopt};
}

} // namespace orvo
