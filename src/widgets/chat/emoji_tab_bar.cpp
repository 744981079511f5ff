#include "widgets/chat/emoji_tab_bar.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace orvo {

namespace {

constexpr int kLabelPixels = 14;
constexpr int kTabPadding = 12; // on each side of a label
constexpr int kIndicatorHeight = 2;
constexpr qreal kUnselectedOpacity = 0.6;

QFont labelFont() {
    QFont f = AppTheme::baseFont();
    f.setPixelSize(kLabelPixels);
    return f;
}

} // namespace

EmojiTabBar::EmojiTabBar(QStringList labels, QWidget* parent) : QWidget(parent), m_labels(std::move(labels)) {
    setFixedHeight(kHeight);
    setCursor(Qt::PointingHandCursor);
    const QFontMetrics fm(labelFont());
    for (const QString& label : std::as_const(m_labels))
        m_widths.append(fm.horizontalAdvance(label) + 2 * kTabPadding);
    followTheme(this);
}

void EmojiTabBar::setCurrentIndex(int index) {
    if (index < 0 || index >= count() || index == m_current)
        return;
    m_current = index;
    keepCurrentInView();
    update();
    emit currentChanged(index);
}

QRect EmojiTabBar::tabRect(int index) const {
    int x = -m_offset;
    for (int i = 0; i < index; ++i)
        x += m_widths[i];
    return QRect(x, 0, m_widths.value(index), height());
}

int EmojiTabBar::contentWidth() const {
    int w = 0;
    for (int width : m_widths)
        w += width;
    return w;
}

QSize EmojiTabBar::sizeHint() const {
    return {contentWidth(), kHeight};
}

void EmojiTabBar::scrollTo(int offset) {
    const int clamped = qBound(0, offset, qMax(0, contentWidth() - width()));
    if (clamped == m_offset)
        return;
    m_offset = clamped;
    update();
}

void EmojiTabBar::keepCurrentInView() {
    const QRect tab = tabRect(m_current);
    if (tab.left() < 0)
        scrollTo(m_offset + tab.left());
    else if (tab.right() >= width())
        scrollTo(m_offset + tab.right() - width() + 1);
}

void EmojiTabBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(labelFont());
    for (int i = 0; i < count(); ++i) {
        const QRect tab = tabRect(i);
        if (tab.right() < 0 || tab.left() >= width())
            continue;
        const bool selected = i == m_current;
        p.setPen(selected ? ThemeHelper::primaryColor()
                          : ThemeHelper::withOpacity(ThemeHelper::textColor(), kUnselectedOpacity));
        p.drawText(tab, Qt::AlignCenter, m_labels[i]);
        if (selected)
            p.fillRect(QRect(tab.left() + kTabPadding, tab.bottom() - kIndicatorHeight + 1,
                             tab.width() - 2 * kTabPadding, kIndicatorHeight),
                       ThemeHelper::primaryColor());
    }
}

void EmojiTabBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    for (int i = 0; i < count(); ++i)
        if (tabRect(i).contains(event->position().toPoint())) {
            setCurrentIndex(i);
            return;
        }
}

void EmojiTabBar::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    scrollTo(m_offset - (delta.x() != 0 ? delta.x() : delta.y()) / 4);
    event->accept();
}

void EmojiTabBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    scrollTo(m_offset);
    keepCurrentInView();
}

} // namespace orvo
