#pragma once

#include "models/game/game_info.h"

#include <QList>
#include <QWidget>
#include <functional>

namespace orvo {

class GameCard;
class ResponsiveGridLayout;

// The game grid of the hot games page and the class and search page: one GameCard per game, as
// many columns of at least 200 wide as the width holds (gaps of 10), cards 0.78 as wide as high,
// filled from the left. It does not scroll: it is as high as its rows, and the page around it
// scrolls. 16 of space left and right and 32 below; its top leaves the cards' outset free, so a
// heading above it stands `GameCard::kOutset` closer.
class GameGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinCardWidth = 200;
    static constexpr int kGap = 10;
    static constexpr qreal kAspectRatio = 0.78;
    static constexpr int kSide = 16;
    static constexpr int kBottom = 32;

    explicit GameGrid(std::function<void(const GameInfo&)> onTap, QWidget* parent = nullptr);

    void setGames(const QList<GameInfo>& games);
    const QList<GameCard*>& cards() const { return m_cards; }
    ResponsiveGridLayout* gridLayout() const { return m_layout; }

private:
    std::function<void(const GameInfo&)> m_onTap;
    ResponsiveGridLayout* m_layout;
    QList<GameCard*> m_cards;
};

} // namespace orvo
