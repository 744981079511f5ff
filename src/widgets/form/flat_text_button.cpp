#include "widgets/form/flat_text_button.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace {
constexpr qreal kHoverOverlay = 0.08;
constexpr int kRadius = 4;
} // namespace

FlatTextButton::FlatTextButton(const QString& text, QWidget* parent) : QWidget(parent), m_text(text) {
    m_font = AppTheme::baseFont();
    m_font.setPixelSize(14);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    followTheme(this);
}

void FlatTextButton::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

void FlatTextButton::setColor(std::function<QColor()> color) {
    m_color = std::move(color);
    update();
}

void FlatTextButton::setPadding(const QMargins& padding) {
    m_padding = padding;
    updateGeometry();
    update();
}

void FlatTextButton::setFontPixelSize(int pixels) {
    m_font.setPixelSize(pixels);
    updateGeometry();
    update();
}

void FlatTextButton::setButtonWidth(std::optional<int> width) {
    m_width = width;
    updateGeometry();
}

void FlatTextButton::click() {
    if (isEnabled() && m_onPressed)
        m_onPressed();
}

QSize FlatTextButton::sizeHint() const {
    const QFontMetricsF fm(m_font);
    const int w =
        m_width.value_or(qCeil(fm.horizontalAdvance(m_text)) + m_padding.left() + m_padding.right());
    return QSize(w, qCeil(fm.height()) + m_padding.top() + m_padding.bottom());
}

void FlatTextButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor color = m_color ? m_color() : ThemeHelper::primaryColor();
    if (m_hoverOverlay && m_hovered && isEnabled()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::withOpacity(color, kHoverOverlay));
        p.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
    }
    p.setFont(m_font);
    p.setPen(color);
    const qreal room = rect().marginsRemoved(m_padding).width();
    const QFontMetricsF fm(m_font);
    // The size hint rounds the width up: a label that fits after rounding is not cut.
    const bool fits = fm.horizontalAdvance(m_text) <= room + 1;
    p.drawText(rect(), Qt::AlignCenter,
               fits ? m_text : fm.elidedText(m_text, Qt::ElideRight, qMax<qreal>(0, room)));
}

void FlatTextButton::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void FlatTextButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool inside = rect().contains(event->position().toPoint());
    if (std::exchange(m_pressed, false) && inside && event->button() == Qt::LeftButton)
        click();
    event->accept();
}

void FlatTextButton::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void FlatTextButton::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void FlatTextButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FlatTextButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace orvo
