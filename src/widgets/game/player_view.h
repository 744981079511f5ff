#pragma once

#include "models/game/game_room_user.h"

#include <QHash>
#include <QListView>
#include <QPixmap>
#include <functional>

class QPainter;

namespace orvo {

class AnchoredPopup;
class LatencyStatusTooltip;
class PopupOverlayController;
class RectTooltip;
class RoomMembersModel;

// The parts of a painted member cell that answer the pointer.
enum class PlayerPart { None, Avatar, Ip, Latency, RelayMark, OwnerMark, Transfer, Kick, Invite };

// Where the parts of one member's cell are, in viewport coordinates; an empty box: not shown.
struct PlayerCellLayout {
    QRect avatar;
    QRect name;
    QRect ownerMark;
    QRect ip;
    QRect latency; // the whole latency cell, relay mark included
    QRect relayMark;
    QRect transfer;
    QRect kick;
};

// What the room page hands its member views.
struct PlayerViewActions {
    std::function<void(const QString& userId)> onTransferOwnership;
    std::function<void(const QString& userId)> onKick;
    // Whether the transfer and kick buttons are offered for a member.
    std::function<bool(const GameRoomUser& member)> canShowPlayerActions;
    // The invitation entry found the owner: open the invitation with that member.
    std::function<void(const GameRoomUser& owner)> onInvite;
};

// The behaviour both member views share over their painted cells: the avatar opens the member's
// profile card beside it (a second click closes it), the latency cell shows the latency panel
// while the pointer rests on it, the address is copied on a click, the owner's buttons hand over
// ownership or kick, the last cell invites, and every part has its hover hint. The cells are no
// widgets: the panels float in the window's overlay anchored to the viewport at the cell's box.
class PlayerView : public QListView {
    Q_OBJECT
public:
    PlayerView(RoomMembersModel& model, PlayerViewActions actions, QWidget* parent = nullptr);
    ~PlayerView() override;

    RoomMembersModel& membersModel() const { return m_model; }
    // The buttons are offered for this member (never on the owner).
    bool showsActions(const GameRoomUser& member) const;

    // The box of a part of `row` in viewport coordinates; empty when the row does not show it.
    QRect partRect(int row, PlayerPart part) const;
    // The part under `at` and its row (-1 for none).
    PlayerPart partAt(const QPoint& at, int* row) const;
    // What a click on the part does.
    void activate(int row, PlayerPart part);
    // The part under the pointer, for painting hover states.
    PlayerPart hoveredPart(int row) const { return row == m_hoverRow ? m_hoverPart : PlayerPart::None; }

    void showLatencyPanel(int row);
    void hideLatencyPanel();
    void toggleProfileCard(int row);
    AnchoredPopup* latencyPopup() const { return m_latencyPopup; }
    LatencyStatusTooltip* latencyPanel() const;
    AnchoredPopup* cardPopup() const { return m_cardPopup; }
    RectTooltip* hint() const { return m_hint; }
    // The invitation entry's click: the first owner, or the error toast.
    void invite();

    // An icon of the room's set in `color` at `size`, rendered once per colour.
    const QPixmap& icon(const QString& name, int size, const QColor& color) const;

protected:
    virtual PlayerCellLayout cellLayout(const QRect& cell, const GameRoomUser& member) const = 0;
    virtual QRect inviteRect(const QRect& cell) const = 0;

    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

    // Painting shared by both views.
    void paintLatency(QPainter& p, const PlayerCellLayout& cell, const GameRoomUser& member,
                      Qt::Alignment align) const;
    void paintOwnerMark(QPainter& p, const PlayerCellLayout& cell, const GameRoomUser& member) const;
    void paintActions(QPainter& p, int row, const PlayerCellLayout& cell) const;
    void paintInviteIcon(QPainter& p, const QRect& rect, bool hovered) const;
    // The latency cell's text width for the latency font.
    static int latencyWidth(const GameRoomUser& member);

private:
    void openCard(int row);
    void setHover(int row, PlayerPart part);
    void refreshLatencyPanel();
    QString hintFor(int row, PlayerPart part) const;

    RoomMembersModel& m_model;
    PlayerViewActions m_actions;
    RectTooltip* m_hint;
    AnchoredPopup* m_latencyPopup;
    AnchoredPopup* m_cardPopup;
    PopupOverlayController* m_cardController;
    QString m_latencyUser;
    QString m_cardUser;
    int m_pendingCardRow = -1;
    int m_hoverRow = -1;
    PlayerPart m_hoverPart = PlayerPart::None;
    mutable QHash<QString, QPixmap> m_icons;
};

} // namespace orvo
