#include "widgets/game/game_card.h"

#include "foundation/scaled_font.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/game/cover_picture.h"
#include "widgets/game/game_colors.h"
#include "widgets/game/game_icons.h"
#include "widgets/game/texts.h"
#include "widgets/kit_drawing/line_icon.h"
#include "widgets/text_lines.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {

constexpr qreal kRadius = 8;
constexpr qreal kGrowth = 0.03;
constexpr int kHoveredBlur = 8;
constexpr int kImageHeight = 169;
constexpr int kBrokenHeight = 160;
constexpr int kBrokenIcon = 32;
constexpr int kPadding = 12;
constexpr int kTitleSize = 16;
constexpr int kIntroSize = 12;
constexpr int kRowSize = 12;
constexpr int kTitleGap = 4;
constexpr int kIntroGap = 8;
constexpr int kMinIntroGap = 4;
constexpr int kDot = 8;
constexpr int kDotGap = 4;
constexpr int kFlame = 12;
constexpr int kFlameGap = 2;

} // namespace

GameCard::GameCard(GameInfo game, std::function<void(const GameInfo&)> onTap, QWidget* parent)
    : HoverCard(parent), m_game(std::move(game)), m_onTap(std::move(onTap)),
      m_picture(new CoverPicture(this)), m_flame(gameIcon(QStringLiteral("flame"))) {
    m_picture->setAddress(m_game.icon);
    followTheme(this);
}

QRectF GameCard::cardRect() const {
    return QRectF(rect()).adjusted(kOutset, kOutset, -kOutset, -kOutset);
}

QString GameCard::playersText() const {
    return QString::number(m_game.nowPlayNum) + game_texts::kPlayersOnline;
}

void GameCard::activate() {
    if (m_onTap)
        m_onTap(m_game);
}

void GameCard::resizeEvent(QResizeEvent*) {
    m_picture->setBoxSize(QSize(qRound(cardRect().width()), kImageHeight));
}

void GameCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = cardRect();
    if (card.isEmpty())
        return;
    const QPainterPath shape =
        paintGrowingCard(p, card, kRadius, kGrowth, kHoveredBlur,
                         ThemeHelper::withOpacity(ThemeHelper::backgroundColor(), 0.9));

    p.save();
    p.setClipPath(shape);
    qreal y = card.top();
    if (m_picture->hasFailed()) {
        const QRectF box(card.left(), y, card.width(), kBrokenHeight);
        p.fillRect(box, ThemeHelper::dividerColor());
        LineIcons::paint(p,
                         QRectF(box.center() - QPointF(kBrokenIcon / 2.0, kBrokenIcon / 2.0),
                                QSizeF(kBrokenIcon, kBrokenIcon)),
                         LineIcon::BrokenImage, ThemeHelper::textColor());
        y += kBrokenHeight;
    } else {
        m_picture->paint(p, QRectF(card.left(), y, card.width(), kImageHeight));
        y += kImageHeight;
    }

    // Title, introduction and the row below it; the row keeps its place at the bottom of a short
    // card, and the introduction gives up lines before anything overlaps.
    const qreal left = card.left() + kPadding;
    const int textWidth = qMax(0, int(card.width()) - 2 * kPadding);
    const QFont titleFont = pixelFont(kTitleSize, QFont::Bold);
    const QFont introFont = pixelFont(kIntroSize);
    const QFont rowFont = pixelFont(kRowSize);
    const QFontMetricsF titleMetrics(titleFont), introMetrics(introFont), rowMetrics(rowFont);
    const qreal rowHeight = qMax<qreal>(rowMetrics.height(), kFlame);
    y += kPadding;
    p.setPen(ThemeHelper::textColor());
    p.setFont(titleFont);
    p.drawText(QRectF(left, y, textWidth, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
               titleMetrics.elidedText(m_game.gameTitle, Qt::ElideRight, textWidth));
    y += titleMetrics.height() + kTitleGap;

    const qreal rowTop =
        qMin(card.bottom() - kPadding - rowHeight, y + 2 * introMetrics.lineSpacing() + kIntroGap);
    // A card a little short of room narrows the gap above the row before it drops a line.
    const int introRoom = int((rowTop - kMinIntroGap - y) / introMetrics.lineSpacing());
    if (introRoom > 0 && !m_game.introduction.isEmpty()) {
        p.setFont(introFont);
        const QStringList lines = wrappedLines(m_game.introduction, introFont, textWidth, qMin(2, introRoom));
        for (const QString& line : lines) {
            p.drawText(QRectF(left, y, textWidth, introMetrics.lineSpacing()),
                       Qt::AlignLeft | Qt::AlignVCenter, line);
            y += introMetrics.lineSpacing();
        }
    }

    const qreal rowY = qMax(rowTop, y + kMinIntroGap);
    p.setPen(Qt::NoPen);
    p.setBrush(game_colors::kOnlineDot);
    p.drawEllipse(QRectF(left, rowY + (rowHeight - kDot) / 2, kDot, kDot));
    p.setFont(rowFont);
    p.setPen(ThemeHelper::textColor());
    const qreal playersLeft = left + kDot + kDotGap;
    p.drawText(QRectF(playersLeft, rowY, textWidth - kDot - kDotGap, rowHeight),
               Qt::AlignLeft | Qt::AlignVCenter, playersText());
    const QString hot = QString::number(m_game.hot);
    const qreal hotWidth = rowMetrics.horizontalAdvance(hot);
    const qreal right = card.right() - kPadding;
    p.setPen(ThemeHelper::errorColor());
    p.drawText(QRectF(right - hotWidth, rowY, hotWidth + 1, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
               hot);
    m_flame.paint(
        p, QRectF(right - hotWidth - kFlameGap - kFlame, rowY + (rowHeight - kFlame) / 2, kFlame, kFlame),
        ThemeHelper::errorColor());
    p.restore();
}

} // namespace orvo
