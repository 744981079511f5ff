#include "widgets/game/recent_game_card.h"

#include "foundation/scaled_font.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/game/cover_picture.h"
#include "widgets/kit_drawing/line_icon.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {

constexpr int kSide = 8;
constexpr int kBoxHeight = 90;
constexpr qreal kRadius = 8;
constexpr qreal kGrowth = 0.05;
constexpr int kHoveredBlur = 6;
constexpr int kBrokenIcon = 24;
constexpr int kBandPadX = 8;
constexpr int kBandPadY = 6;
constexpr int kTitleSize = 12;

} // namespace

RecentGameCard::RecentGameCard(GameInfo game, std::function<void(const GameInfo&)> onTap, QWidget* parent)
    : HoverCard(parent), m_game(std::move(game)), m_onTap(std::move(onTap)),
      m_picture(new CoverPicture(this)) {
    setFixedSize(kWidth, kHeight);
    m_picture->setAddress(m_game.icon);
    m_picture->setBoxSize(boxRect().size().toSize());
    followTheme(this);
}

QRectF RecentGameCard::boxRect() const {
    return QRectF(kSide, (kHeight - kBoxHeight) / 2.0, kWidth - 2 * kSide, kBoxHeight);
}

void RecentGameCard::activate() {
    if (m_onTap)
        m_onTap(m_game);
}

void RecentGameCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = boxRect();
    const QPainterPath shape =
        paintGrowingCard(p, box, kRadius, kGrowth, kHoveredBlur, ThemeHelper::cardColor());
    p.setClipPath(shape);
    if (!m_picture->paint(p, box) && m_picture->hasFailed()) {
        p.fillRect(box, ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.1));
        LineIcons::paint(p,
                         QRectF(box.center() - QPointF(kBrokenIcon / 2.0, kBrokenIcon / 2.0),
                                QSizeF(kBrokenIcon, kBrokenIcon)),
                         LineIcon::BrokenImage, ThemeHelper::primaryColor());
    }

    const QFont font = pixelFont(kTitleSize, QFont::Medium);
    const QFontMetricsF metrics(font);
    const qreal bandHeight = metrics.height() + 2 * kBandPadY;
    const QRectF band(box.left(), box.bottom() - bandHeight, box.width(), bandHeight);
    p.fillRect(band, QColor(0, 0, 0, 128));
    p.setFont(font);
    p.setPen(Qt::white);
    const QRectF text = band.adjusted(kBandPadX, kBandPadY, -kBandPadX, -kBandPadY);
    p.drawText(text, Qt::AlignCenter, metrics.elidedText(m_game.gameTitle, Qt::ElideRight, text.width()));
}

} // namespace orvo
