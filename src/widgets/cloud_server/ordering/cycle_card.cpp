#include "widgets/cloud_server/ordering/cycle_card.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "utils/decimal.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/cloud_server/ordering/ordering_colors.h"
#include "widgets/cloud_server/ordering/texts.h"
#include "widgets/form/theme_watch.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace {

constexpr qreal kRadius = 4;
constexpr int kInset = 12;
constexpr int kCheck = 20;

QFont pixelFont(int pixels, bool bold) {
    QFont f = AppTheme::baseFont();
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

} // namespace

std::optional<QString> discountBadgeText(const QString& discount) {
    const std::optional<Decimal> value = Decimal::parse(discount);
    if (!value || !(*value < Decimal::fromInt(1)))
        return std::nullopt;
    const std::optional<Decimal> tenfold = value->scaledByTen();
    if (!tenfold)
        return std::nullopt;
    return tenfold->toText(1) + ordering_texts::kDiscountSuffix;
}

CycleCard::CycleCard(const ServerCycle& cycle, QWidget* parent)
    : QWidget(parent), m_cycle(cycle), m_badge(discountBadgeText(cycle.discount)),
      m_check(cloudServerIcon(QStringLiteral("check_circle"))) {
    setFixedSize(kSize);
    setCursor(Qt::PointingHandCursor);
    followTheme(this);
}

void CycleCard::setChosen(bool chosen) {
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    update();
}

void CycleCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor primary = ThemeHelper::primaryColor();
    p.setPen(m_chosen ? QPen(primary, 2) : Qt::NoPen);
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kRadius, kRadius);

    const QFont nameFont = pixelFont(16, true);
    const QFontMetrics nameMetrics(nameFont);
    p.setFont(nameFont);
    p.setPen(m_chosen ? primary : ThemeHelper::textColor());
    const int textWidth = width() - 2 * kInset - (m_chosen ? kCheck - 4 : 0);
    const QRect nameBox(kInset, kInset, textWidth, nameMetrics.height());
    p.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter,
               nameMetrics.elidedText(m_cycle.name, Qt::ElideRight, textWidth));

    if (m_badge) {
        const QFont badgeFont = pixelFont(12, true);
        const QFontMetrics badgeMetrics(badgeFont);
        const QRectF badge(kInset, nameBox.bottom() + 1 + 4, badgeMetrics.horizontalAdvance(*m_badge) + 12,
                           badgeMetrics.height() + 4);
        // The soft glow under the badge.
        p.setPen(Qt::NoPen);
        for (int ring = 3; ring >= 1; --ring) {
            QColor glow = ordering_colors::kBadgeStart;
            glow.setAlphaF(0.2 / (ring + 1));
            p.setBrush(glow);
            p.drawRoundedRect(badge.adjusted(-ring, -ring + 2, ring, ring + 2), kRadius + ring,
                              kRadius + ring);
        }
        QLinearGradient gradient(badge.topLeft(), badge.bottomRight());
        gradient.setColorAt(0, ordering_colors::kBadgeStart);
        gradient.setColorAt(1, ordering_colors::kBadgeEnd);
        p.setBrush(gradient);
        p.drawRoundedRect(badge, kRadius, kRadius);
        p.setFont(badgeFont);
        p.setPen(Qt::white);
        p.drawText(badge, Qt::AlignCenter, *m_badge);
    }
    if (m_chosen)
        m_check.paint(p, QRectF(width() - kCheck - 6, 6, kCheck, kCheck), primary);
}

void CycleCard::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void CycleCard::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked(m_cycle.id);
}

} // namespace orvo
