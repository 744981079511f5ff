#include "widgets/chat/emoji_grid_view.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/popup/rect_tooltip.h"
#include "widgets/thin_scroll_bar.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace orvo {

namespace {

constexpr int kPitch = EmojiGridView::kCell + EmojiGridView::kGap;
constexpr qreal kRadius = 8;
constexpr qreal kPressedOpacity = 0.1;

QFont emojiFont() {
    QFont f;
    // The colour glyphs first, so symbols that also exist as text take their emoji form.
    f.setFamilies({QStringLiteral("Noto Color Emoji")});
    f.setPixelSize(EmojiGridView::kEmojiPixels);
    return f;
}

} // namespace

EmojiGridView::EmojiGridView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(kPitch);
    useThinScrollBars(this);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    viewport()->setCursor(Qt::PointingHandCursor);
    m_tooltip = new RectTooltip(viewport(), {false, QPoint(0, kTooltipOffset)});
    followTheme(viewport());
}

void EmojiGridView::setEntries(QList<EmojiEntry> entries) {
    m_tooltip->hide();
    m_entries = std::move(entries);
    m_hovered = m_pressed = -1;
    updateScrollRange();
    viewport()->update();
}

int EmojiGridView::columns() const {
    return qMax(1, (viewport()->width() + kGap) / kPitch);
}

int EmojiGridView::lineCount() const {
    const int cols = columns();
    return (int(m_entries.size()) + cols - 1) / cols;
}

QRect EmojiGridView::cellRect(int index) const {
    if (index < 0 || index >= m_entries.size())
        return {};
    const int cols = columns();
    const int line = index / cols;
    const int first = line * cols;
    const int inLine = qMin(cols, int(m_entries.size()) - first);
    const int lineWidth = inLine * kPitch - kGap;
    const int left = (viewport()->width() - lineWidth) / 2; // each line centred on its own
    const int top = kMarginV + line * kPitch - verticalScrollBar()->value();
    return QRect(left + (index - first) * kPitch, top, kCell, kCell);
}

int EmojiGridView::indexAt(const QPoint& pos) const {
    const int y = pos.y() + verticalScrollBar()->value() - kMarginV;
    if (y < 0)
        return -1;
    const int line = y / kPitch;
    const int cols = columns();
    const int first = line * cols;
    if (line >= lineCount() || first >= m_entries.size())
        return -1;
    const QRect firstCell = cellRect(first);
    if (pos.x() < firstCell.left())
        return -1;
    const int index = first + (pos.x() - firstCell.left()) / kPitch;
    if (index >= m_entries.size() || index >= first + cols)
        return -1;
    return cellRect(index).contains(pos) ? index : -1;
}

void EmojiGridView::updateScrollRange() {
    const int content = lineCount() > 0 ? 2 * kMarginV + lineCount() * kPitch - kGap : 0;
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(viewport()->height());
    bar->setRange(0, qMax(0, content - viewport()->height()));
}

void EmojiGridView::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(emojiFont());
    const QRect clip = event->rect();
    const int cols = columns();
    const int value = verticalScrollBar()->value();
    const int firstLine = qMax(0, (clip.top() + value - kMarginV) / kPitch);
    const int lastLine = qMin(lineCount() - 1, (clip.bottom() + value - kMarginV) / kPitch);
    for (int line = firstLine; line <= lastLine; ++line) {
        for (int i = line * cols; i < qMin(int(m_entries.size()), (line + 1) * cols); ++i) {
            const QRect cell = cellRect(i);
            if (i == m_pressed || i == m_hovered) {
                p.setPen(Qt::NoPen);
                p.setBrush(i == m_pressed
                               ? ThemeHelper::withOpacity(ThemeHelper::primaryColor(), kPressedOpacity)
                               : ThemeHelper::backgroundColor());
                p.drawRoundedRect(QRectF(cell), kRadius, kRadius);
            }
            p.setPen(ThemeHelper::textColor());
            p.drawText(cell, Qt::AlignCenter, m_entries[i].emoji);
        }
    }
}

void EmojiGridView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

bool EmojiGridView::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip: {
        // The toolkit's hover delay has passed over the viewport.
        const int index = indexAt(static_cast<QHelpEvent*>(event)->pos());
        if (index >= 0)
            m_tooltip->showFor(cellRect(index), m_entries[index].name);
        else
            m_tooltip->hide();
        return true;
    }
    case QEvent::Leave:
        m_tooltip->hide();
        setHovered(-1);
        break;
    case QEvent::Wheel:
        m_tooltip->hide();
        break;
    default:
        break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void EmojiGridView::mousePressEvent(QMouseEvent* event) {
    m_tooltip->hide();
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    m_pressed = indexAt(event->position().toPoint());
    viewport()->update();
}

void EmojiGridView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mouseReleaseEvent(event);
    const int pressed = std::exchange(m_pressed, -1);
    viewport()->update();
    if (pressed >= 0 && pressed == indexAt(event->position().toPoint()))
        emit emojiSelected(m_entries[pressed].emoji);
}

void EmojiGridView::mouseMoveEvent(QMouseEvent* event) {
    const int index = indexAt(event->position().toPoint());
    if (index != m_hovered)
        m_tooltip->hide(); // another cell waits for its own hover delay
    setHovered(index);
    QAbstractScrollArea::mouseMoveEvent(event);
}

void EmojiGridView::scrollContentsBy(int, int) {
    m_tooltip->hide();
    viewport()->update();
}

void EmojiGridView::setHovered(int index) {
    if (index == m_hovered)
        return;
    m_hovered = index;
    viewport()->update();
}

} // namespace orvo
