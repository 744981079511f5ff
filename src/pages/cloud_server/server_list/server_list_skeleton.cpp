#include "pages/cloud_server/server_list/server_list_skeleton.h"

#include "pages/cloud_server/server_list/server_card.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/game/game_icons.h"
#include "widgets/placeholder_animation.h"
#include "widgets/user/account_icons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {

constexpr int kMargin = 16;

} // namespace

ServerListSkeleton::ServerListSkeleton(QWidget* parent)
    : QWidget(parent),
      m_animation(new PlaceholderAnimation(
          this, PlaceholderAnimation::Shimmer{std::chrono::milliseconds(1500),
                                              [] { return QColor::fromRgba(kShimmerBase); },
                                              [] { return QColor::fromRgba(kShimmerHighlight); }})) {
    setObjectName(QStringLiteral("ServerListSkeleton"));
    m_play.setIcon(gameIcon(QStringLiteral("play")));
    m_stop.setIcon(cloudServerIcon(QStringLiteral("stop_square")));
    m_chip.setIcon(cloudServerIcon(QStringLiteral("chip")));
    m_memory.setIcon(cloudServerIcon(QStringLiteral("memory_card")));
    m_storage.setIcon(cloudServerIcon(QStringLiteral("storage_box")));
    followTheme(this);
}

void ServerListSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 2; ++i)
        paintCard(p, QRect(kMargin, kMargin + i * (ServerCard::kHeight + kMargin), width() - 2 * kMargin,
                           ServerCard::kHeight));
}

void ServerListSkeleton::paintCard(QPainter& p, const QRect& card) const {
    const QBrush shimmer = m_animation->shimmerBrush();
    const QColor divider = ThemeHelper::dividerColor();
    const auto box = [&](const QRectF& r, qreal radius) {
        QPainterPath path;
        path.addRoundedRect(r, radius, radius);
        p.fillPath(path, shimmer);
    };
    QPainterPath outer;
    outer.addRoundedRect(QRectF(card), 10, 10);
    p.fillPath(outer, divider);
    const QRect inner = card.adjusted(10, 1, -1, -1);
    QPainterPath body;
    body.addRoundedRect(QRectF(inner), 9, 9);
    const QColor background = ThemeHelper::backgroundColor();
    QLinearGradient veil(inner.topLeft(), inner.topRight());
    veil.setColorAt(0.0, ThemeHelper::withOpacity(background, 0.9));
    veil.setColorAt(1.0, ThemeHelper::withOpacity(background, 0.5));
    p.fillPath(body, ThemeHelper::cardColor());
    p.fillPath(body, veil);
    p.fillRect(QRect(inner.left(), inner.top(), 4, inner.height()), divider);

    const int left = inner.left() + 16;
    const int top = card.center().y() - 30;
    box(QRectF(left, top, 60, 60), 10);
    const int textLeft = left + 75;
    const int textRight = inner.left() + inner.width() * 3 / 5 - 8;
    box(QRectF(textLeft, top + 3, qMax(0, textRight - textLeft), 16), 4);
    box(QRectF(textLeft, top + 26, 40, 12), 4);
    box(QRectF(textLeft + 48, top + 26, 110, 12), 4);
    box(QRectF(textLeft, top + 46, 60, 12), 4);
    box(QRectF(textLeft + 68, top + 46, 30, 12), 4);

    const int right = card.right() - 12;
    const int buttonsTop = card.top() + 12;
    for (int i = 0; i < 3; ++i) {
        const QRectF square(right - 23 - (2 - i) * 32, buttonsTop, 24, 24);
        p.setPen(QPen(divider, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(square.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        const QRectF glyph = square.adjusted(4, 4, -4, -4);
        if (i == 0)
            m_play.paint(p, glyph, divider);
        else if (i == 1)
            AccountIcons::paint(p, glyph, AccountIcon::Refresh, divider);
        else
            m_stop.paint(p, glyph, divider);
    }
    box(QRectF(right - 23 - 2 * 32 - 8 - 50, buttonsTop + 2, 50, 20), 4);

    TintedIcon* icons[] = {&m_chip, &m_memory, &m_storage};
    p.setFont([] {
        QFont f;
        f.setPixelSize(12);
        return f;
    }());
    for (int i = 0; i < 3; ++i) {
        const int rowTop = card.bottom() - 20 - (3 - i) * 16 - (2 - i) * 4;
        const int x = right - 100;
        icons[i]->paint(p, QRectF(x, rowTop + 1, 14, 14), divider);
        box(QRectF(x + 22, rowTop + 2, 30, 12), 4);
        p.setPen(divider);
        p.drawText(QRectF(x + 52, rowTop, 12, 16), Qt::AlignCenter, QStringLiteral("/"));
        box(QRectF(x + 64, rowTop + 2, 40, 12), 4);
    }
}

} // namespace orvo
