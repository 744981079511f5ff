#include "widgets/chat/chat_selection_overlay.h"

#include "utils/link_opener.h"
#include "widgets/chat/chat_emoji_pictures.h"
#include "widgets/chat/chat_text_layout.h"
#include "widgets/rich_text/rich_text_theme.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <utility>

namespace orvo {

ChatSelectionOverlay::ChatSelectionOverlay(QWidget* parent)
    : QTextEdit(parent), m_idle(new QTextDocument(this)) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setFrameShape(QFrame::NoFrame);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As the history's documents wrap, so the shared document keeps its layout.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFocusPolicy(Qt::ClickFocus);
    viewport()->setAutoFillBackground(false);
    viewport()->setMouseTracking(true);
    setDocument(m_idle);
    restyle();
    hide();
}

ChatSelectionOverlay::~ChatSelectionOverlay() {
    // The shared document outlives this view of it.
    setDocument(m_idle);
}

void ChatSelectionOverlay::restyle() {
    RichTextTheme::applyPalette(*this);
}

void ChatSelectionOverlay::showDocument(std::shared_ptr<QTextDocument> document, const QRect& rect) {
    m_pressedLink.clear();
    m_pressedImage.reset();
    if (document != m_shown) {
        m_shown = std::move(document);
        setDocument(m_shown.get());
    }
    setTextCursor(QTextCursor(this->document()));
    moveTo(rect);
    show();
    raise();
}

void ChatSelectionOverlay::moveTo(const QRect& rect) {
    setGeometry(rect);
}

void ChatSelectionOverlay::release() {
    hide();
    setDocument(m_idle);
    m_shown.reset();
    m_pressedLink.clear();
    m_pressedImage.reset();
}

QString ChatSelectionOverlay::selectedText() const {
    return ChatEmojiPictures::text(textCursor());
}

QMimeData* ChatSelectionOverlay::createMimeDataFromSelection() const {
    QString text = selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

void ChatSelectionOverlay::mousePressEvent(QMouseEvent* event) {
    m_pressedLink.clear();
    m_pressedImage.reset();
    if (event->button() == Qt::LeftButton) {
        m_pressedLink = ChatTextLayout::linkAt(*document(), event->position());
        m_pressedImage = ChatTextLayout::imageAt(*document(), event->position());
    }
    QTextEdit::mousePressEvent(event);
}

void ChatSelectionOverlay::mouseMoveEvent(QMouseEvent* event) {
    const bool clickable = !ChatTextLayout::linkAt(*document(), event->position()).isEmpty() ||
                           ChatTextLayout::imageAt(*document(), event->position());
    viewport()->setCursor(clickable ? Qt::PointingHandCursor : Qt::IBeamCursor);
    QTextEdit::mouseMoveEvent(event);
}

void ChatSelectionOverlay::mouseReleaseEvent(QMouseEvent* event) {
    // Told before the stock release, which selects a link it activates.
    const bool dragged = textCursor().hasSelection();
    QTextEdit::mouseReleaseEvent(event);
    const QString pressedLink = std::exchange(m_pressedLink, QString());
    const std::optional<QString> pressedImage = std::exchange(m_pressedImage, std::nullopt);
    if (event->button() != Qt::LeftButton || dragged)
        return;
    const QString link = ChatTextLayout::linkAt(*document(), event->position());
    const std::optional<QString> image = ChatTextLayout::imageAt(*document(), event->position());
    if (!pressedLink.isEmpty() && link == pressedLink) {
        QTextCursor cursor = textCursor();
        cursor.clearSelection();
        setTextCursor(cursor);
        LinkOpener::instance().open(link);
    } else if (pressedImage && image == pressedImage) {
        emit imageClicked(*image);
    }
}

void ChatSelectionOverlay::wheelEvent(QWheelEvent* event) {
    // The history scrolls, not the overlay.
    event->ignore();
}

void ChatSelectionOverlay::changeEvent(QEvent* event) {
    // The stock text edit gives its document its own font on a font change; the shared document
    // keeps the history's.
    if (event->type() == QEvent::FontChange) {
        QAbstractScrollArea::changeEvent(event);
        return;
    }
    QTextEdit::changeEvent(event);
}

} // namespace orvo
