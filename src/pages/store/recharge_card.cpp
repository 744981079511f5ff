#include "pages/store/recharge_card.h"

#include "pages/store/texts.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QLineEdit>
#include <QPainter>

namespace orvo {

namespace t = store_texts;

namespace {

// The cards' texts use the theme's text colour (white on the dark theme), so they stay
// readable on the light theme's card.
QColor ink(qreal opacity) {
    return ThemeHelper::withOpacity(ThemeHelper::textColor(), opacity);
}

QFont pixelFont(const QFont& base, int pixels, bool bold = false) {
    QFont font = base;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

RechargeCardBase::RechargeCardBase(QWidget* parent) : QAbstractButton(parent) {
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    followTheme(this);
}

void RechargeCardBase::setSelected(bool selected) {
    if (m_selected == selected)
        return;
    m_selected = selected;
    selectionChanged();
    update();
}

void RechargeCardBase::paintBorder(QPainter& p, const QColor& idle) {
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen;
    if (m_selected)
        pen = QPen(ThemeHelper::primaryColor(), 2);
    else if (m_hovered)
        pen = QPen(ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.5), 1);
    else
        pen = QPen(idle, 1);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const qreal inset = pen.widthF() / 2;
    p.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 12, 12);
}

void RechargeCardBase::enterEvent(QEnterEvent*) {
    m_hovered = true;
    update();
}

void RechargeCardBase::leaveEvent(QEvent*) {
    m_hovered = false;
    update();
}

RechargeCard::RechargeCard(int amount, QWidget* parent) : RechargeCardBase(parent), m_amount(amount) {
    setText(QString::number(amount));
    setAccessibleName(text());
}

void RechargeCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintBorder(p, ThemeHelper::dividerColor());
    p.setFont(pixelFont(font(), 22, true));
    p.setPen(ink(1.0));
    p.drawText(QRect(0, 18, width(), 30), Qt::AlignCenter, QString::number(m_amount));
    p.setFont(pixelFont(font(), 14));
    p.setPen(ink(0.7));
    p.drawText(QRect(0, 50, width(), 20), Qt::AlignCenter, t::kYuan + QString::number(m_amount));
}

CustomRechargeCard::CustomRechargeCard(QWidget* parent) : RechargeCardBase(parent) {
    setAccessibleName(t::kCustomAmount);
    m_field = new QLineEdit(this);
    m_field->setFixedWidth(90);
    m_field->setFrame(false);
    m_field->setAlignment(Qt::AlignCenter);
    m_field->setPlaceholderText(t::kAmountHint);
    m_field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_field->setFont(pixelFont(font(), 16));
    auto recolour = [this] {
        QPalette palette = m_field->palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        palette.setColor(QPalette::Text, ink(1.0));
        palette.setColor(QPalette::PlaceholderText, ink(0.38));
        m_field->setPalette(palette);
    };
    recolour();
    followTheme(this, recolour);
    m_field->hide();
}

void CustomRechargeCard::selectionChanged() {
    m_field->setVisible(isSelected());
    if (!isSelected())
        m_field->clearFocus();
}

void CustomRechargeCard::resizeEvent(QResizeEvent*) {
    const QSize hint(90, m_field->sizeHint().height());
    m_field->setGeometry(QRect(QPoint((width() - hint.width()) / 2, (height() - hint.height()) / 2), hint));
}

void CustomRechargeCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintBorder(p, ink(0.24));
    if (isSelected())
        return;
    p.setFont(pixelFont(font(), 14));
    p.setPen(ink(0.38));
    p.drawText(rect(), Qt::AlignCenter, t::kCustomAmount);
    p.setFont(pixelFont(font(), 11));
    p.setPen(ink(0.24));
    p.drawText(rect().adjusted(0, 0, -8, -6), Qt::AlignRight | Qt::AlignBottom, t::kRange);
}

} // namespace orvo
