#include "widgets/cloud_server/ordering/coupon_card.h"

#include "foundation/iso_time.h"
#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "utils/date_formatter.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/cloud_server/ordering/texts.h"
#include "widgets/form/theme_watch.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace t = ordering_texts;

namespace {

constexpr qreal kRadius = 4;
constexpr int kLeft = 80;
constexpr int kInset = 12;
constexpr int kDots = 7;
constexpr qreal kDot = 6;
constexpr int kCheck = 18;

QFont pixelFont(int pixels, bool bold) {
    QFont f = AppTheme::baseFont();
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

} // namespace

QString CouponCard::amountText(const UserCoupon& coupon) {
    return coupon.discountAmount.section(u'.', 0, 0) + t::kYuan;
}

QString CouponCard::validUntilText(const UserCoupon& coupon) {
    try {
        return t::kValidUntil + DateFormatter::formatStrYMD(coupon.validEnd);
    } catch (const IsoTimeError&) {
        return t::kValidUntil + t::kNoDate;
    }
}

CouponCard::CouponCard(const UserCoupon& coupon, QWidget* parent)
    : QWidget(parent), m_coupon(coupon), m_amount(amountText(coupon)), m_validUntil(validUntilText(coupon)),
      m_check(cloudServerIcon(QStringLiteral("check_circle"))) {
    setFixedSize(kSize);
    setCursor(Qt::PointingHandCursor);
    followTheme(this);
}

void CouponCard::setChosen(bool chosen) {
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    update();
}

QRect CouponCard::rulesRect() const {
    const QFontMetrics small(pixelFont(12, false));
    const int w = small.horizontalAdvance(t::kRules);
    const int textTop =
        (height() - (QFontMetrics(pixelFont(14, false)).height() + 6 + 2 * small.height() + 2)) / 2;
    const int top = textTop + QFontMetrics(pixelFont(14, false)).height() + 6 + small.height() + 2;
    return QRect(width() - kInset - w, top, w, small.height());
}

void CouponCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor primary = ThemeHelper::primaryColor();
    const QRectF card = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(m_chosen ? QPen(primary, 2) : QPen(ThemeHelper::dividerColor(), 1));
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(card, kRadius, kRadius);

    // The amount block: the card's shape cut at its width, so only its left corners are rounded.
    p.save();
    p.setClipRect(QRectF(card.left(), card.top(), kLeft - card.left(), card.height()));
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::withOpacity(primary, 0.1));
    p.drawRoundedRect(card, 3, 3);
    p.restore();
    const QFont amountFont = pixelFont(16, true);
    const QFont small = pixelFont(12, false);
    const bool unconditional = m_coupon.condition == QLatin1String("nothing");
    const int amountHeight = QFontMetrics(amountFont).height();
    const int blockText = amountHeight + (unconditional ? 4 + QFontMetrics(small).height() : 0);
    const int blockTop = (height() - blockText) / 2;
    p.setFont(amountFont);
    p.setPen(primary);
    p.drawText(QRect(0, blockTop, kLeft, amountHeight), Qt::AlignCenter,
               QFontMetrics(amountFont).elidedText(m_amount, Qt::ElideRight, kLeft - 8));
    if (unconditional) {
        p.setFont(small);
        p.setPen(ThemeHelper::withOpacity(Qt::white, 0.73));
        p.drawText(QRect(0, blockTop + amountHeight + 4, kLeft, QFontMetrics(small).height()),
                   Qt::AlignCenter, t::kNoCondition);
    }

    // The perforation.
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::backgroundColor());
    const qreal step = (height() - kDot) / (kDots - 1);
    for (int i = 0; i < kDots; ++i)
        p.drawEllipse(QRectF(kLeft - kDot / 2, i * step, kDot, kDot));

    const QFont titleFont = pixelFont(14, false);
    const QFontMetrics titleMetrics(titleFont);
    const QFontMetrics smallMetrics(small);
    const int x = kLeft + kInset;
    const int w = width() - x - kInset - (m_chosen ? kCheck : 0);
    int y = (height() - (titleMetrics.height() + 6 + 2 * smallMetrics.height() + 2)) / 2;
    p.setFont(titleFont);
    p.setPen(ThemeHelper::textColor());
    p.drawText(QRect(x, y, w, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
               titleMetrics.elidedText(m_coupon.title, Qt::ElideRight, w));
    y += titleMetrics.height() + 6;
    p.setFont(small);
    p.setPen(ThemeHelper::secondaryTextColor());
    p.drawText(QRect(x, y, width() - x - kInset, smallMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
               smallMetrics.elidedText(m_validUntil, Qt::ElideRight, width() - x - kInset));
    p.setPen(primary);
    p.drawText(rulesRect(), Qt::AlignRight | Qt::AlignVCenter, t::kRules);
    if (m_chosen)
        m_check.paint(p, QRectF(width() - 6 - kCheck, 6, kCheck, kCheck), primary);
}

void CouponCard::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void CouponCard::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(pos);
    m_pressed = false;
    event->accept();
    if (!click)
        return;
    if (rulesRect().adjusted(-4, -4, 4, 4).contains(pos))
        emit rulesRequested();
    else
        emit clicked();
}

} // namespace orvo
