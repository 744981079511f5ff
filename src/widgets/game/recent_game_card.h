#pragma once

#include "models/game/game_info.h"
#include "widgets/game/hover_card.h"

#include <functional>

namespace orvo {

class CoverPicture;

// One game of the "近期游玩" row: a 130 × 125 tile holding a rounded box with the game's picture
// and its title on a dark band across the picture's bottom. Under the pointer the box grows to
// 105 % and its shadow deepens; a click runs the action with the game.
class RecentGameCard : public HoverCard {
    Q_OBJECT
public:
    static constexpr int kWidth = 130;
    static constexpr int kHeight = 125;

    RecentGameCard(GameInfo game, std::function<void(const GameInfo&)> onTap, QWidget* parent = nullptr);

    const GameInfo& game() const { return m_game; }
    // The picture box at rest.
    QRectF boxRect() const;
    const CoverPicture& picture() const { return *m_picture; }

    QSize sizeHint() const override { return QSize(kWidth, kHeight); }

protected:
    QRectF activeRect() const override { return boxRect(); }
    void activate() override;
    void paintEvent(QPaintEvent* event) override;

private:
    GameInfo m_game;
    std::function<void(const GameInfo&)> m_onTap;
    CoverPicture* m_picture;
};

} // namespace orvo
