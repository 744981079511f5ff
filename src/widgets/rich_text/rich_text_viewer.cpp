#include "widgets/rich_text/rich_text_viewer.h"

#include "app/app_context.h"
#include "foundation/delta/delta_styler.h"
#include "theme/theme_provider.h"
#include "utils/link_opener.h"
#include "widgets/rich_text/rich_text_theme.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QUrl>
#include <utility>

namespace orvo {

RichTextViewer::RichTextViewer(QWidget* parent) : RichTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    document()->setDocumentMargin(0);
    viewport()->setMouseTracking(true);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &RichTextViewer::updateHeight);
    if (auto* theme = AppContext::current().find<ThemeProvider>())
        connect(theme, &ThemeProvider::changed, this, &RichTextViewer::applyTheme);
    applyTheme();
    updateHeight();
}

void RichTextViewer::setDocumentText(const QString& jsonText) {
    setDeltaDocument(DeltaDocument::fromTextOrEmpty(jsonText));
}

void RichTextViewer::setDeltaDocument(const DeltaDocument& document) {
    m_document = document;
    m_document.writeTo(*this->document(), deltaStyle());
    // Shown from its start, wherever loading left the caret.
    setTextCursor(QTextCursor(this->document()));
    verticalScrollBar()->setValue(0);
    updateHeight();
}

void RichTextViewer::setMaximumViewHeight(int height) {
    m_maxHeight = height;
    updateHeight();
}

void RichTextViewer::setScrollBarShown(bool shown) {
    m_scrollBarShown = shown;
    updateHeight();
}

void RichTextViewer::setTextColor(std::optional<QColor> color) {
    m_color = color;
    applyTheme();
}

QSize RichTextViewer::sizeHint() const {
    return {RichTextEdit::sizeHint().width(), height()};
}

QSize RichTextViewer::minimumSizeHint() const {
    return {0, height()};
}

void RichTextViewer::applyTheme() {
    setDeltaStyle(RichTextTheme::deltaStyle(m_color));
    RichTextTheme::applyPalette(*this, m_color);
}

void RichTextViewer::updateHeight() {
    const int content = qCeil(document()->size().height());
    const int h = std::max(1, std::min(content, m_maxHeight));
    setVerticalScrollBarPolicy(m_scrollBarShown && content > m_maxHeight ? Qt::ScrollBarAsNeeded
                                                                         : Qt::ScrollBarAlwaysOff);
    if (h != height())
        setFixedHeight(h);
}

void RichTextViewer::resizeEvent(QResizeEvent* event) {
    RichTextEdit::resizeEvent(event);
    updateHeight();
}

void RichTextViewer::mousePressEvent(QMouseEvent* event) {
    m_pressedAnchor = event->button() == Qt::LeftButton ? anchorAt(event->position().toPoint()) : QString();
    RichTextEdit::mousePressEvent(event);
}

void RichTextViewer::mouseMoveEvent(QMouseEvent* event) {
    const QString anchor = anchorAt(event->position().toPoint());
    viewport()->setCursor(anchor.isEmpty() ? Qt::IBeamCursor : Qt::PointingHandCursor);
    RichTextEdit::mouseMoveEvent(event);
}

void RichTextViewer::mouseReleaseEvent(QMouseEvent* event) {
    // Told before the stock release, which selects the link it activates.
    const bool dragged = textCursor().hasSelection();
    RichTextEdit::mouseReleaseEvent(event);
    const QString pressed = std::exchange(m_pressedAnchor, QString());
    if (event->button() != Qt::LeftButton || pressed.isEmpty() || dragged)
        return;
    const QString anchor = anchorAt(event->position().toPoint());
    if (anchor != pressed)
        return;
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
    LinkOpener::instance().open(anchor);
}

} // namespace orvo
