#pragma once

#include "api/game/game_room_users_api.h"
#include "api/game/game_rooms_api.h"
#include "foundation/guard.h"
#include "models/game/game_room_info.h"
#include "models/game/game_room_user.h"
#include "services/websocket_service.h"

#include <QCoro/QCoroTask>
#include <QWidget>
#include <optional>
#include <vector>

class QStackedLayout;
class QStackedWidget;

namespace orvo {

class CoverPicture;
class OnlinePlayControl;
class PlayerCardView;
class PlayerListView;
class RoomChatSection;
class RoomDetailHeader;
class RoomGameArea;
class RoomInfoPanel;
class RoomMembersModel;

// The page of the room the user is in ("/games/room-detail/<room id>"): the header with the room
// actions, the members as cards or as a table with their latencies over the room chat, and the
// panel with the room's and the game's information. It loads the room and its members when it
// opens, follows the room's pushes while it is shown, and leaves the room through online play.
class RoomDetailPage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString roomId READ roomId)
public:
    explicit RoomDetailPage(const QString& roomId, QWidget* parent = nullptr);
    ~RoomDetailPage() override;

    const QString& roomId() const { return m_roomId; }
    const std::optional<GameRoomInfo>& room() const { return m_room; }
    const QList<GameRoomUser>& members() const;
    RoomMembersModel* membersModel() const { return m_members; }
    bool isOwner() const { return m_isOwner; }
    bool isCardView() const { return m_cardView; }
    bool isRelaySwitching() const { return m_relaySwitching; }
    // Kick and transfer are offered for this member: the viewer owns the room, the member does not.
    bool canShowPlayerActions(const GameRoomUser& member) const;

    RoomDetailHeader* header() const { return m_header; }
    RoomInfoPanel* infoPanel() const { return m_info; }
    RoomChatSection* chatSection() const { return m_chat; }
    RoomGameArea* gameArea() const { return m_area; }
    PlayerCardView* cardView() const { return m_cardViewWidget; }
    PlayerListView* listView() const { return m_listViewWidget; }
    // The game area shows its progress indicator (the room is not known yet).
    bool gameAreaShowsProgress() const;

    // The header's and the panel's actions.
    void goHome();
    void toggleView();
    QCoro::Task<> toggleRelay();
    QCoro::Task<> toggleDoor();
    void share();
    void leave();
    void copyRoomNo();
    void openTutorial();
    // The member actions, each behind its confirmation.
    void kickPlayer(const QString& userId);
    void transferOwnership(const QString& userId);

    // The pushes of the room.
    void handleLatencyUpdate(const Json& body);
    void handleUserJoinRoom(const Json& body);
    void handleUserExitRoom(const Json& body);
    void handleKingTransfer(const Json& body);
    void handleGameHallChange(const Json& body);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<> loadGameRoomUsers();
    QCoro::Task<> loadRoomInfo();
    void setupWebSocketListener();
    void checkCurrentUserKing();
    void refresh();
    OnlinePlayControl* onlinePlay() const;
    QCoro::Task<> leaveRoom();

    QString m_roomId;
    GameRoomsApi m_rooms;
    GameRoomUsersApi m_users;
    std::optional<GameRoomInfo> m_room;
    Generation m_roomLoads;
    bool m_isOwner = false;
    bool m_cardView = true;
    bool m_relaySwitching = false;
    std::vector<WebSocketService::ListenerHandle> m_listeners;

    RoomMembersModel* m_members;
    CoverPicture* m_background;
    RoomDetailHeader* m_header;
    RoomInfoPanel* m_info;
    RoomChatSection* m_chat;
    PlayerCardView* m_cardViewWidget;
    PlayerListView* m_listViewWidget;
    QStackedWidget* m_memberViews;
    RoomGameArea* m_area;
    QStackedLayout* m_areaStack;
    QWidget* m_areaProgress;
};

} // namespace orvo
