#include "widgets/dialogs/dialog_button.h"

#include "app/app_context.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"
#include "widgets/dialogs/dialog_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {

constexpr int kHeight = 36;
constexpr int kFilledPadding = 20;
constexpr int kTextPadding = 12;
constexpr int kSpinnerSize = 16;
constexpr int kSpinnerGap = 8;
constexpr qreal kRadius = 8;

QFont buttonFont(QFont f) {
    f.setPixelSize(14);
    f.setWeight(QFont::Medium);
    return f;
}

} // namespace

DialogButton::DialogButton(Kind kind, const QString& text, QWidget* parent)
    : QPushButton(text, parent), m_kind(kind), m_color([] { return ThemeHelper::secondaryTextColor(); }) {
    setFont(buttonFont(font()));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAutoDefault(false);
    m_spin.setStartValue(0.0);
    m_spin.setEndValue(360.0);
    m_spin.setDuration(1000);
    m_spin.setLoopCount(-1);
    connect(&m_spin, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    if (AppContext::hasCurrent()) {
        if (auto* theme = AppContext::current().find<ThemeProvider>())
            connect(theme, &ThemeProvider::changed, this, qOverload<>(&QWidget::update));
    }
}

DialogButton::DialogButton(const QIcon& icon, int iconSize, ColorSource color, QWidget* parent)
    : DialogButton(Kind::Icon, QString(), parent) {
    setIcon(icon);
    m_iconSize = iconSize;
    m_color = std::move(color);
}

void DialogButton::setColor(ColorSource color) {
    m_color = std::move(color);
    update();
}

void DialogButton::setFillColor(ColorSource color) {
    m_fill = std::move(color);
    update();
}

void DialogButton::setBusy(bool busy, const QString& busyText) {
    m_busy = busy;
    m_busyText = busy ? busyText : QString();
    updateSpinner();
    updateGeometry();
    update();
}

QString DialogButton::shownText() const {
    return m_busy ? m_busyText : text();
}

QSize DialogButton::sizeHint() const {
    if (m_kind == Kind::Icon)
        return QSize(m_iconSize, m_iconSize);
    const int padding = m_kind == Kind::Filled ? kFilledPadding : kTextPadding;
    const QFontMetrics fm(font());
    int content = fm.horizontalAdvance(text());
    if (m_busy) {
        const int busy = m_busyText.isEmpty() ? kSpinnerSize
                                              : kSpinnerSize + kSpinnerGap + fm.horizontalAdvance(m_busyText);
        // The label's width is kept, so the row does not jump when the button turns busy.
        content = qMax(content, busy);
    }
    return QSize(qMax(64, content + 2 * padding), kHeight);
}

QColor DialogButton::foreground() const {
    if (m_kind == Kind::Filled)
        return isEnabled() ? QColor(Qt::white) : ThemeHelper::disabledColor();
    if (!isEnabled() && m_kind == Kind::Text)
        return ThemeHelper::disabledColor();
    return m_color ? m_color() : ThemeHelper::secondaryTextColor();
}

void DialogButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect());
    const QColor fg = foreground();

    if (m_kind == Kind::Icon) {
        const QPixmap pm = DialogIcon::tinted(icon(), m_iconSize, fg, devicePixelRatioF());
        const QSizeF size = pm.deviceIndependentSize();
        p.drawPixmap(QPointF((width() - size.width()) / 2.0, (height() - size.height()) / 2.0), pm);
        return;
    }

    QPainterPath shape;
    shape.addRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    if (m_kind == Kind::Filled) {
        const QColor fill = m_fill ? m_fill() : ThemeHelper::primaryColor();
        // Disabled, it loses its colour: a tinted fill would still read as pressable.
        p.fillPath(shape, isEnabled() ? fill : ThemeHelper::withOpacity(ThemeHelper::disabledColor(), 0.24));
        if (isEnabled() && (m_hovered || isDown()))
            p.fillPath(shape, QColor(255, 255, 255, isDown() ? 40 : 22));
    } else if (isEnabled() && (m_hovered || isDown())) {
        p.fillPath(shape, ThemeHelper::withOpacity(fg, isDown() ? 0.16 : 0.08));
    }
    if (hasFocus()) {
        p.setPen(QPen(ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.9), 1.5));
        p.drawPath(shape);
    }

    p.setFont(font());
    p.setPen(fg);
    if (!m_busy) {
        p.drawText(box, Qt::AlignCenter, text());
        return;
    }
    const QFontMetrics fm(font());
    const int textWidth = m_busyText.isEmpty() ? 0 : kSpinnerGap + fm.horizontalAdvance(m_busyText);
    const qreal left = (width() - kSpinnerSize - textWidth) / 2.0;
    const QRectF spinner(left, (height() - kSpinnerSize) / 2.0, kSpinnerSize, kSpinnerSize);
    paintSpinner(p, spinner, m_kind == Kind::Filled ? QColor(Qt::white) : fg);
    if (!m_busyText.isEmpty())
        p.drawText(QRectF(spinner.right() + kSpinnerGap, 0, textWidth, height()),
                   Qt::AlignVCenter | Qt::AlignLeft, m_busyText);
}

void DialogButton::paintSpinner(QPainter& p, const QRectF& box, const QColor& color) const {
    constexpr qreal stroke = 2;
    QPen pen(color, stroke);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF arc = box.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    const int start = qRound(-m_spin.currentValue().toReal() * 16);
    p.drawArc(arc, start, 270 * 16);
    p.setPen(color);
}

void DialogButton::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    update();
    QPushButton::enterEvent(event);
}

void DialogButton::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    QPushButton::leaveEvent(event);
}

void DialogButton::showEvent(QShowEvent* event) {
    QPushButton::showEvent(event);
    updateSpinner();
}

void DialogButton::hideEvent(QHideEvent* event) {
    QPushButton::hideEvent(event);
    updateSpinner();
}

void DialogButton::updateSpinner() {
    // The mark turns only while it can be seen.
    const bool run = m_busy && isVisible();
    if (run && m_spin.state() != QAbstractAnimation::Running)
        m_spin.start();
    else if (!run)
        m_spin.stop();
}

} // namespace orvo
