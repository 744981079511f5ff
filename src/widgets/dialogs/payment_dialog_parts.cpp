#include "widgets/dialogs/payment_dialog_parts.h"

#include "theme/theme_helper.h"
#include "widgets/dialogs/payment_dialog.h"
#include "widgets/dialogs/texts.h"
#include "widgets/form/theme_watch.h"

#include <QPainter>
#include <QPainterPath>

namespace orvo::payment {

namespace t = payment_texts;

PayTypeLook lookOf(const QString& payType) {
    if (payType == PaymentDialog::kAlipay)
        return {QStringLiteral(":/assets/images/login/ailpay.png"), t::kAlipay, t::kAlipayHint,
                t::kAlipayCodeLabel};
    if (payType == PaymentDialog::kBalance)
        return {QStringLiteral(":/assets/images/login/balance.png"), t::kBalance, {}, {}};
    return {QStringLiteral(":/assets/images/login/wechat.png"), t::kWechat, t::kWechatHint,
            t::kWechatCodeLabel};
}

PayTypeOption::PayTypeOption(const QString& payType, QWidget* parent)
    : QAbstractButton(parent), m_payType(payType) {
    const PayTypeLook look = lookOf(payType);
    setText(look.label);
    setAccessibleName(look.label);
    m_icon = QPixmap(look.icon);
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    followTheme(this);
}

void PayTypeOption::setSelected(bool selected) {
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void PayTypeOption::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor border =
        m_selected ? ThemeHelper::primaryColor() : ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.2);
    p.setPen(QPen(border, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    const QRect icon((width() - 24) / 2, 9, 24, 24);
    if (!m_icon.isNull())
        p.drawPixmap(icon, m_icon);
    QFont font = p.font();
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(m_selected ? ThemeHelper::primaryColor()
                        : ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.7));
    p.drawText(QRect(0, icon.bottom() + 4, width(), 18), Qt::AlignCenter, text());
}

CheckCircle::CheckCircle(int side, QWidget* parent) : QWidget(parent) {
    setFixedSize(side, side);
}

void CheckCircle::paintEvent(QPaintEvent*) {
    const QColor kGreen(0x4C, 0xAF, 0x50);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QRectF(rect()));
    const qreal s = width();
    QPainterPath tick;
    tick.moveTo(s * 0.28, s * 0.52);
    tick.lineTo(s * 0.44, s * 0.67);
    tick.lineTo(s * 0.73, s * 0.37);
    p.setPen(QPen(Qt::white, s * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

} // namespace orvo::payment
