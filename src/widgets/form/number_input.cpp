#include "widgets/form/number_input.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <limits>

namespace orvo {

namespace {

constexpr int kUnitGap = 8;
constexpr qreal kRadius = 4;
constexpr int kFontPixels = 14;
constexpr qreal kGlyph = 14; // the minus and plus strokes inside their 20 px icon box

} // namespace

NumberInput::NumberInput(qint64 value, QWidget* parent) : QWidget(parent), m_value(value) {
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_font = AppTheme::baseFont();
    m_font.setPixelSize(kFontPixels);
    m_edit = new QLineEdit(this);
    m_edit->setFrame(false);
    m_edit->setFont(m_font);
    m_edit->setAlignment(Qt::AlignCenter);
    m_edit->setInputMethodHints(Qt::ImhDigitsOnly);
    m_edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_edit));
    m_edit->setGeometry(kButtonSize + 1, 0, kBoxWidth - 2 * (kButtonSize + 1), kBoxHeight);
    m_edit->setText(QString::number(m_value));
    connect(m_edit, &QLineEdit::textEdited, this, &NumberInput::edited);
    connect(m_edit, &QLineEdit::returnPressed, this, &NumberInput::submit);
    applyColors();
    followTheme(this, [this] { applyColors(); });
}

void NumberInput::setValue(qint64 value) {
    if (value == m_value)
        return;
    m_value = value;
    showText(QString::number(value));
    updateCursor();
    update();
}

void NumberInput::setUnit(const QString& unit) {
    m_unit = unit;
    updateGeometry();
    update();
}

QString NumberInput::text() const {
    return m_edit->text();
}

QRect NumberInput::minusRect() const {
    return QRect(0, 0, kButtonSize, kBoxHeight);
}

QRect NumberInput::plusRect() const {
    return QRect(kBoxWidth - kButtonSize, 0, kButtonSize, kBoxHeight);
}

void NumberInput::decrease() {
    if (m_value > 1)
        emit changed(m_value - 1);
}

void NumberInput::increase() {
    if (m_value < m_maximum.value_or(std::numeric_limits<qint64>::max()))
        emit changed(m_value + 1);
}

void NumberInput::showText(const QString& text) {
    m_edit->setText(text);
    m_edit->setCursorPosition(int(text.size()));
}

void NumberInput::edited(const QString& text) {
    if (text.isEmpty()) {
        emit changed(1);
        showText(QStringLiteral("1"));
        return;
    }
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    if (!ok || (m_maximum && number > *m_maximum)) {
        // Too many digits to be a number: back to the value, nothing reported.
        showText(QString::number(m_value));
        return;
    }
    submit();
}

void NumberInput::submit() {
    const QString text = m_edit->text();
    if (text.isEmpty()) {
        emit changed(1);
        showText(QStringLiteral("1"));
        return;
    }
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    if (!ok || (m_maximum && number > *m_maximum)) {
        showText(QString::number(m_value));
        return;
    }
    if (number > 0) {
        emit changed(number);
        return;
    }
    emit changed(1);
    showText(QStringLiteral("1"));
}

QSize NumberInput::sizeHint() const {
    const int unit = m_unit.isEmpty() ? 0 : kUnitGap + QFontMetrics(m_font).horizontalAdvance(m_unit);
    return QSize(kBoxWidth + unit, kBoxHeight);
}

void NumberInput::applyColors() {
    QPalette pal = m_edit->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Text, ThemeHelper::textColor());
        pal.setColor(group, QPalette::Base, Qt::transparent);
        pal.setColor(group, QPalette::Highlight, ThemeHelper::primaryColor());
        pal.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    m_edit->setPalette(pal);
}

void NumberInput::paintButton(QPainter& p, const QRect& r, bool enabled, bool hovered, bool plus) const {
    QColor icon = ThemeHelper::textColor();
    if (!enabled)
        icon = ThemeHelper::disabledColor();
    else if (hovered) {
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.1));
        p.drawRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), kRadius, kRadius);
        icon = ThemeHelper::primaryColor();
    }
    QPen pen(icon, 2);
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    const QPointF c = QRectF(r).center();
    p.drawLine(QPointF(c.x() - kGlyph / 2, c.y()), QPointF(c.x() + kGlyph / 2, c.y()));
    if (plus)
        p.drawLine(QPointF(c.x(), c.y() - kGlyph / 2), QPointF(c.x(), c.y() + kGlyph / 2));
}

void NumberInput::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor divider = ThemeHelper::dividerColor();
    p.setPen(QPen(divider, 1));
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(QRectF(0.5, 0.5, kBoxWidth - 1, kBoxHeight - 1), kRadius, kRadius);
    p.fillRect(QRect(kButtonSize, 0, 1, kBoxHeight), divider);
    p.fillRect(QRect(kBoxWidth - kButtonSize - 1, 0, 1, kBoxHeight), divider);
    paintButton(p, minusRect(), canDecrease(), isMinusHovered(), false);
    paintButton(p, plusRect(), true, m_plusHovered, true);
    if (!m_unit.isEmpty()) {
        p.setFont(m_font);
        p.setPen(ThemeHelper::textColor());
        p.drawText(QRect(kBoxWidth + kUnitGap, 0, width() - kBoxWidth - kUnitGap, kBoxHeight),
                   Qt::AlignVCenter | Qt::AlignLeft, m_unit);
    }
}

void NumberInput::setHover(bool minus, bool plus) {
    if (minus == m_minusHovered && plus == m_plusHovered)
        return;
    m_minusHovered = minus;
    m_plusHovered = plus;
    updateCursor();
    update();
}

void NumberInput::updateCursor() {
    setCursor(isMinusHovered() || m_plusHovered ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void NumberInput::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    setHover(minusRect().contains(pos), plusRect().contains(pos));
}

void NumberInput::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    m_pressed = 0;
    if (event->button() == Qt::LeftButton) {
        if (minusRect().contains(pos))
            m_pressed = -1;
        else if (plusRect().contains(pos))
            m_pressed = 1;
    }
    event->accept();
}

void NumberInput::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const int pressed = std::exchange(m_pressed, 0);
    event->accept();
    if (pressed < 0 && minusRect().contains(pos))
        decrease();
    else if (pressed > 0 && plusRect().contains(pos))
        increase();
}

void NumberInput::leaveEvent(QEvent* event) {
    setHover(false, false);
    QWidget::leaveEvent(event);
}

} // namespace orvo
