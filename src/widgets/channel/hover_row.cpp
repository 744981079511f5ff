#include "widgets/channel/hover_row.h"

#include "theme/theme_helper.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace {

constexpr int kTrailingGap = 4;
constexpr qreal kRadius = 4;

} // namespace

HoverRow::HoverRow(QWidget* trailing, int insetX, QWidget* parent)
    : QWidget(parent), m_trailing(trailing), m_insetX(insetX) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    if (m_trailing) {
        m_trailing->setParent(this);
        m_trailing->hide();
    }
}

void HoverRow::paintFill(QPainter& p, const QRect& row, bool selected, bool hovered) {
    const QColor fill = selected  ? ThemeHelper::selectedColor()
                        : hovered ? ThemeHelper::hoverColor()
                                  : QColor(Qt::transparent);
    if (fill.alpha() == 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(row), kRadius, kRadius);
    p.restore();
}

int HoverRow::contentRight() const {
    if (m_trailing && m_trailing->isVisible())
        return m_trailing->x() - kTrailingGap;
    return width() - m_insetX;
}

void HoverRow::resizeEvent(QResizeEvent*) {
    placeTrailing();
}

void HoverRow::placeTrailing() {
    if (!m_trailing)
        return;
    const QSize size = m_trailing->sizeHint();
    m_trailing->setGeometry(width() - m_insetX - size.width(), (height() - size.height()) / 2, size.width(),
                            size.height());
}

void HoverRow::enterEvent(QEnterEvent*) {
    m_hovered = true;
    if (m_trailing) {
        placeTrailing();
        m_trailing->show();
    }
    update();
}

void HoverRow::leaveEvent(QEvent*) {
    m_hovered = false;
    if (m_trailing)
        m_trailing->hide();
    update();
}

void HoverRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace orvo
