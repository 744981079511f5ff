#pragma once

#include "widgets/game/player_view.h"

namespace orvo {

// The members as cards: fixed 260-wide cells, 16 apart both ways, as many in a row as fit (at
// least one), aligned to the left, the invitation card last.
class PlayerCardView : public PlayerView {
    Q_OBJECT
public:
    static constexpr int kCardWidth = 260;
    static constexpr int kGap = 16;
    static int cardHeight();

    PlayerCardView(RoomMembersModel& model, PlayerViewActions actions, QWidget* parent = nullptr);

    // The cells in one row at the viewport's width now.
    int columnCount() const;

protected:
    PlayerCellLayout cellLayout(const QRect& cell, const GameRoomUser& member) const override;
    QRect inviteRect(const QRect& cell) const override;

private:
    class Delegate;
};

} // namespace orvo
