#include "widgets/game/game_grid.h"

#include "widgets/game/game_card.h"
#include "widgets/responsive_grid_layout.h"

namespace orvo {

GameGrid::GameGrid(std::function<void(const GameInfo&)> onTap, QWidget* parent)
    : QWidget(parent), m_onTap(std::move(onTap)),
      m_layout(new ResponsiveGridLayout(ResponsiveGridLayout::Mode::SmallestTile, kMinCardWidth, this)) {
    m_layout->setContentsMargins(kSide, GameCard::kOutset, kSide, kBottom);
    m_layout->setHorizontalGap(kGap);
    m_layout->setVerticalGap(kGap);
    m_layout->setAspectRatio(kAspectRatio);
    const int o = GameCard::kOutset;
    m_layout->setTileOutset(QMargins(o, o, o, o));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void GameGrid::setGames(const QList<GameInfo>& games) {
    qDeleteAll(m_cards);
    m_cards.clear();
    for (const GameInfo& game : games) {
        auto* card = new GameCard(game, m_onTap, this);
        m_layout->addWidget(card);
        m_cards.append(card);
    }
    updateGeometry();
}

} // namespace orvo
