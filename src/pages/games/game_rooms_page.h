#pragma once

#include "api/game/game_rooms_api.h"
#include "models/game/game_room.h"
#include "pages/games/game_hall_change.h"
#include "services/websocket_service.h"
#include "widgets/game/join_room_dialogs.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>

namespace orvo {

class AppButton;
class AppCheckBox;
class AppTextField;
class CardGridView;
class GameRoomsSkeleton;
class PullToRefresh;
class ThemedLabel;
template <class T> class PagedLoader;

// The open rooms of one game ("/games/rooms/<game id>"): the game's totals, a grid of room cards
// loaded 20 at a time, kept current by the "game_hall_change" push, and the ways into a room (a
// card's "加入", "加入房间" by number, "创建房间"). Only the newest list load is shown; a further
// page leaves out rooms already listed; a submitted search narrows the rooms shown.
class GameRoomsPage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString gameId READ gameId)
    Q_PROPERTY(QString gameTitle READ gameTitle)
    Q_PROPERTY(QString gameClassId READ gameClassId)
    Q_PROPERTY(QString gameClassName READ gameClassName)
public:
    enum class View { Loading, Failed, Empty, Rooms };
    static constexpr int kPageSize = 20;

    GameRoomsPage(const QString& gameId, const QString& gameTitle, const QString& gameClassId,
                  const QString& gameClassName, QWidget* parent = nullptr);
    ~GameRoomsPage() override;

    const QString& gameId() const { return m_hall.gameId; }
    const QString& gameTitle() const { return m_gameTitle; }
    const QString& gameClassId() const { return m_gameClassId; }
    const QString& gameClassName() const { return m_gameClassName; }
    View view() const;
    // The rooms shown, in order (the loaded and pushed rooms the submitted search matches); the
    // grid's cards follow it.
    const QList<GameRoom>& shownRooms() const { return m_shown; }
    CardGridView* grid() const { return m_grid; }
    PullToRefresh* pullToRefresh() const { return m_pull; }
    qint64 roomCount() const { return m_hall.roomCount; }
    qint64 playerCount() const { return m_hall.playerCount; }
    bool totalsShown() const;
    QString playersText() const;
    QString roomsText() const;
    bool noPasswordFilter() const { return m_hall.noPassword; }
    std::optional<QString> joiningRoomId() const { return m_joiningRoomId; }
    PagedLoader<GameRoom>& loader() const { return *m_loader; }
    AppTextField* searchField() const { return m_search; }
    AppCheckBox* noPasswordBox() const { return m_noPasswordBox; }
    AppButton* retryButton() const { return m_retry; }
    AppButton* joinByNumberButton() const { return m_joinByNumber; }
    AppButton* createButton() const { return m_createButton; }

    // Where the back arrow leads, and its extra.
    QString backLocation() const;
    QVariantMap backExtra() const;
    void goBack();

    void loadRooms();
    void loadMoreRooms();
    void refreshRooms();
    void searchRooms();
    void toggleNoPasswordFilter();
    void setNoPasswordFilter(bool on);
    void handleGameHallChange(const Json& body);

    // Into a listed room: a password room asks for its password first.
    QCoro::Task<> joinRoom(GameRoom room);
    // Looks the room up by number, has the join checked and starts online play; fails with
    // "加入房间失败" (not shown) when online play did not start.
    QCoro::Task<> doJoinRoom(QString roomNo, std::optional<QString> password);

private:
    class Cards;
    bool isJoining(const GameRoom& room) const;
    void pressJoin(int index);
    QCoro::Task<PaginationResult<GameRoom>> fetchRooms(qint64 page, qint64 pageSize);
    QCoro::Task<> loadRoomTotal();
    RoomPasswordSubmit passwordJoin(const QString& roomNo);
    void setJoining(std::optional<QString> roomId);
    void showView();
    QWidget* buildHeader();
    QWidget* buildBottomBar();

    GameHall m_hall;
    QString m_gameTitle;
    QString m_gameClassId;
    QString m_gameClassName;
    GameRoomsApi m_api;
    PagedLoader<GameRoom>* m_loader;
    WebSocketService::ListenerHandle m_hallListener;
    std::optional<QString> m_joiningRoomId;
    QList<GameRoom> m_shown;
    std::unique_ptr<Cards> m_cards;
    QTimer m_joinSpinner; // repaints the joining card's spinner

    QWidget* m_totals = nullptr;
    ThemedLabel* m_players = nullptr;
    ThemedLabel* m_rooms = nullptr;
    GameRoomsSkeleton* m_skeleton = nullptr;
    QWidget* m_skeletonView = nullptr;
    QWidget* m_failedView = nullptr;
    AppButton* m_retry = nullptr;
    QWidget* m_emptyView = nullptr;
    CardGridView* m_grid = nullptr;
    PullToRefresh* m_pull = nullptr;
    AppTextField* m_search = nullptr;
    AppCheckBox* m_noPasswordBox = nullptr;
    AppButton* m_joinByNumber = nullptr;
    AppButton* m_createButton = nullptr;
};

} // namespace orvo
