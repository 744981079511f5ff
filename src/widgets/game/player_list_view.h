#pragma once

#include "widgets/game/player_view.h"

namespace orvo {

// The members as a table: a header row, then one row per member (avatar, name with the owner
// mark, address, latency, the owner's buttons) and the invitation row last.
class PlayerListView : public PlayerView {
    Q_OBJECT
public:
    // Low enough that the header, five members and the invitation row fit the members area of
    // the smallest window (60 % of the game area) without cutting the invitation row.
    static constexpr int kRowHeight = 52;
    static constexpr int kHeaderHeight = 36;

    // The columns of a row or of the header over `row`.
    struct Columns {
        QRect avatar;
        QRect name;
        QRect ip;
        QRect latency;
        QRect actions;
    };
    static Columns columns(const QRect& row);

    PlayerListView(RoomMembersModel& model, PlayerViewActions actions, QWidget* parent = nullptr);

protected:
    PlayerCellLayout cellLayout(const QRect& cell, const GameRoomUser& member) const override;
    QRect inviteRect(const QRect& cell) const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Delegate;
    class Header;
    Header* m_header;
};

} // namespace orvo
