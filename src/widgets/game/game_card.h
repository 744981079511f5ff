#pragma once

#include "models/game/game_info.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/game/hover_card.h"

#include <functional>

namespace orvo {

class CoverPicture;

// One game of a game grid: its picture over the title, the introduction and a row with the
// players online and the hot figure, all painted. Under the pointer it grows to 103 % about its
// centre and its shadow deepens; a click runs the action with the card's game.
//
// The widget is larger than the card by `kOutset` on every side, the room the growth and the
// shadow take; a grid places it over its tile grown by that much (ResponsiveGridLayout's tile
// outset). Only the card itself reacts to the pointer.
class GameCard : public HoverCard {
    Q_OBJECT
public:
    static constexpr int kOutset = 10;

    GameCard(GameInfo game, std::function<void(const GameInfo&)> onTap, QWidget* parent = nullptr);

    const GameInfo& game() const { return m_game; }
    // The card at rest, in the widget's coordinates.
    QRectF cardRect() const;
    // "N人在线".
    QString playersText() const;
    const CoverPicture& picture() const { return *m_picture; }

protected:
    QRectF activeRect() const override { return cardRect(); }
    void activate() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    GameInfo m_game;
    std::function<void(const GameInfo&)> m_onTap;
    CoverPicture* m_picture;
    TintedIcon m_flame;
};

} // namespace orvo
