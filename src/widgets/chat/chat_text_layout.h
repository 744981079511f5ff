#pragma once

#include "foundation/delta/delta_style.h"
#include "widgets/chat/chat_text_content.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>

class QPainter;
class QPointF;
class QTextDocument;

namespace orvo {

class ChatEmojiPictures;
class DeltaEmbedHandler;

// How the text of the history is drawn, read from the theme once per theme.
struct ChatTextStyle {
    DeltaStyle delta;  // rich text: the theme's rich-text editor styles
    QFont font;        // HTML and plain text: 14 px
    QColor color;      // of every text without a colour of its own
    QString htmlSheet; // the default style sheet of HTML texts
};

// The read-only document of one "text" content, as the history draws it and the selection
// overlay selects it (both share it): rich text written by the delta layer with the message
// embed renderers, HTML in an InertTextDocument (nothing is ever loaded), or plain text; without
// margins, wrapped at the width it is laid out at, laid out only once built, its emoji drawn from
// ChatEmojiPictures.
//
// However long the text, the work is bounded: only its first kReadLimit characters are read (a
// rich text cut there is closed as the list it began), and the document shows at most
// kShownChars characters in at most kShownLines lines, ending in "…" when anything was left
// out. The message keeps its whole text; only what one row shows is bounded.
class ChatTextLayout {
public:
    static constexpr int kReadLimit = 16384;
    static constexpr int kShownChars = 4000;
    static constexpr int kShownLines = 100;
    static constexpr QChar kEllipsis = QChar(0x2026);

    // What of `text` decides how it is drawn: the text itself, or for a text longer than
    // kReadLimit its first kReadLimit characters with a mark that it goes on. Two texts with
    // the same key draw the same.
    static QString layoutKey(const QString& text);

    ChatTextLayout(const QString& text, const ChatTextStyle& style, DeltaEmbedHandler& embeds,
                   ChatEmojiPictures& emoji);
    ~ChatTextLayout();

    ChatTextKind kind() const { return m_kind; }
    // Part of the text was left out.
    bool isClipped() const { return m_clipped; }
    // Lays the document out at `width` (again only when it changed); its height then.
    qreal heightAt(int width);
    int width() const { return m_width; }
    const std::shared_ptr<QTextDocument>& document() const { return m_document; }

    // Draws the document (or only its quote bars) with its top-left corner at `topLeft`.
    void draw(QPainter& painter, const QPointF& topLeft, const QColor& textColor, bool withText = true) const;
    // What lies at `pos` (document coordinates): an openable link, or an image embed's address.
    QString linkAt(const QPointF& pos) const { return m_document ? linkAt(*m_document, pos) : QString(); }
    std::optional<QString> imageAt(const QPointF& pos) const {
        return m_document ? imageAt(*m_document, pos) : std::nullopt;
    }
    static QString linkAt(const QTextDocument& document, const QPointF& pos);
    static std::optional<QString> imageAt(const QTextDocument& document, const QPointF& pos);

private:
    ChatTextKind m_kind;
    std::shared_ptr<QTextDocument> m_document;
    DeltaStyle m_delta;
    QList<QRectF> m_quoteBars;
    int m_width = -1;
    bool m_clipped = false;
};

} // namespace orvo
