#include "pages/games/room_detail_page.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/navigator.h"
#include "foundation/online_play_control.h"
#include "pages/games/room_chat_section.h"
#include "pages/games/room_detail_header.h"
#include "pages/games/room_detail_texts.h"
#include "pages/games/room_game_area.h"
#include "pages/games/room_info_panel.h"
#include "pages/games/room_member_pushes.h"
#include "services/api_service.h"
#include "services/game/game_room_preference_service.h"
#include "services/game/game_share_service.h"
#include "services/user/user_service.h"
#include "theme/theme_helper.h"
#include "utils/error_text.h"
#include "utils/link_opener.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/form/theme_watch.h"
#include "widgets/game/cover_picture.h"
#include "widgets/game/edit_room_dialog.h"
#include "widgets/game/game_launch_service.h"
#include "widgets/game/game_path_dialog.h"
#include "widgets/game/invite_friend_dialog.h"
#include "widgets/game/player_card_view.h"
#include "widgets/game/player_list_view.h"
#include "widgets/game/room_icons.h"
#include "widgets/game/room_members_model.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/toast_manager.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace orvo {

namespace t = room_detail_texts;

namespace {

const QString kHotGame = QStringLiteral("/games/hot-game");
constexpr qreal kWash = 0.82;

QVariantMap hotGameExtra() {
    return QVariantMap{{QStringLiteral("className"), QStringLiteral("热门游戏")}};
}

void goHotGame() {
    if (auto* navigator = AppContext::current().find<Navigator>())
        navigator->go(kHotGame, hotGameExtra());
}

QString failureLine(const QString& prefix, const std::exception& e) {
    return prefix + QStringLiteral(": ") + QString::fromUtf8(e.what());
}

QWidget* progressView() {
    auto* view = new QWidget;
    auto* column = new QVBoxLayout(view);
    column->addStretch(1);
    column->addWidget(new Spinner(32, 3), 0, Qt::AlignHCenter);
    column->addStretch(1);
    return view;
}

} // namespace

RoomDetailPage::RoomDetailPage(const QString& roomId, QWidget* parent)
    : QWidget(parent), m_roomId(roomId), m_rooms(ApiService::instance()), m_users(ApiService::instance()),
      m_members(new RoomMembersModel(this)), m_background(new CoverPicture(this)) {
    setObjectName(QStringLiteral("RoomDetailPage"));
    followTheme(this);

    RoomDetailHeader::Actions headerActions;
    headerActions.home = [this] { goHome(); };
    headerActions.toggleView = [this] { toggleView(); };
    headerActions.toggleRelay = [this] { fireAndForget(toggleRelay(), t::kRelayFailedLine); };
    headerActions.toggleDoor = [this] { fireAndForget(toggleDoor(), t::kDoorFailed); };
    headerActions.share = [this] { share(); };
    headerActions.leave = [this] { leave(); };
    m_header = new RoomDetailHeader(std::move(headerActions));

    RoomInfoPanel::Actions panelActions;
    panelActions.copyRoomNo = [this] { copyRoomNo(); };
    panelActions.openTutorial = [this] { openTutorial(); };
    panelActions.editRoom = [this] {
        if (m_room)
            fireAndForget(showEditRoomDialog(this, *m_room), QStringLiteral("编辑房间"));
    };
    panelActions.setGamePath = [this] {
        if (m_room)
            fireAndForget(showGamePathDialog(this, *m_room), QStringLiteral("游戏路径设置"));
    };
    panelActions.startGame = [this] {
        if (m_room)
            fireAndForget(GameLaunchService::instance().launchGame(*m_room, this),
                          QStringLiteral("开始游戏"));
    };
    m_info = new RoomInfoPanel(std::move(panelActions));

    PlayerViewActions viewActions;
    viewActions.onTransferOwnership = [this](const QString& userId) { transferOwnership(userId); };
    viewActions.onKick = [this](const QString& userId) { kickPlayer(userId); };
    viewActions.canShowPlayerActions = [this](const GameRoomUser& m) { return canShowPlayerActions(m); };
    viewActions.onInvite = [this](const GameRoomUser& owner) {
        InviteFriendDialog::open(this, m_room.value_or(GameRoomInfo{}), owner);
    };
    m_cardViewWidget = new PlayerCardView(*m_members, viewActions);
    m_listViewWidget = new PlayerListView(*m_members, viewActions);
    m_memberViews = new QStackedWidget;
    m_memberViews->addWidget(m_cardViewWidget);
    m_memberViews->addWidget(m_listViewWidget);
    m_memberViews->setContentsMargins(16, 16, 16, 0);

    m_chat = new RoomChatSection(ApiService::instance(), m_roomId);
    m_area = new RoomGameArea(m_memberViews, m_chat);
    connect(m_chat, &RoomChatSection::sizeChanged, m_area, &RoomGameArea::setChatSmall);

    auto* areaHolder = new QWidget;
    m_areaStack = new QStackedLayout(areaHolder);
    m_areaProgress = progressView();
    m_areaStack->addWidget(m_areaProgress);
    m_areaStack->addWidget(m_area);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_header);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(areaHolder, 1);
    row->addWidget(m_info);
    column->addLayout(row, 1);

    // The opening steps, started together; each applies its answer when it comes.
    fireAndForget(loadGameRoomUsers(), t::kMembersLoadFailed);
    fireAndForget(loadRoomInfo(), t::kRoomLoadFailed);
    setupWebSocketListener();
    checkCurrentUserKing();
    m_cardView = GameRoomPreferenceService::instance().loadViewMode();
    m_chat->start();
    refresh();
}

RoomDetailPage::~RoomDetailPage() = default;

const QList<GameRoomUser>& RoomDetailPage::members() const {
    return m_members->members();
}

bool RoomDetailPage::canShowPlayerActions(const GameRoomUser& member) const {
    return m_isOwner && !member.isOwner();
}

bool RoomDetailPage::gameAreaShowsProgress() const {
    return m_areaStack->currentWidget() == m_areaProgress;
}

OnlinePlayControl* RoomDetailPage::onlinePlay() const {
    return AppContext::current().find<OnlinePlayControl>();
}

QCoro::Task<> RoomDetailPage::loadGameRoomUsers() {
    QPointer<RoomDetailPage> self(this);
    QList<GameRoomUser> list;
    try {
        QCoro::Task<QList<GameRoomUser>> request = m_users.getGameRoomUsers(m_roomId);
        list = co_await std::move(request);
    } catch (const std::exception& e) {
        if (self)
            diag(failureLine(t::kMembersLoadFailed, e));
        co_return;
    }
    if (!self)
        co_return;
    m_members->setMembers(std::move(list));
    checkCurrentUserKing();
}

QCoro::Task<> RoomDetailPage::loadRoomInfo() {
    Guard<RoomDetailPage> guard(this, m_roomLoads);
    std::optional<GameRoomInfo> room;
    try {
        QCoro::Task<GameRoomInfo> request = m_rooms.getRoomInfo(m_roomId);
        room = co_await std::move(request);
    } catch (const std::exception& e) {
        if (guard)
            diag(failureLine(t::kRoomLoadFailed, e));
        co_return;
    }
    if (!guard)
        co_return;
    m_room = std::move(room);
    m_background->setAddress(m_room->gameBackground.value_or(QString()));
    refresh();
}

void RoomDetailPage::setupWebSocketListener() {
    auto* push = AppContext::current().find<WebSocketService>();
    if (!push)
        return; // a bare context: the page only misses live changes
    const auto on = [this, push](const char* type, void (RoomDetailPage::*handler)(const Json&)) {
        m_listeners.push_back(push->listen(QString::fromLatin1(type),
                                           [this, handler](const Json& body) { (this->*handler)(body); }));
    };
    m_listeners.push_back(push->listen(QStringLiteral("game_room_chat"),
                                       [this](const Json& body) { m_chat->handleChatPush(body); }));
    on("game_king_latency", &RoomDetailPage::handleLatencyUpdate);
    on("game_user_join_room", &RoomDetailPage::handleUserJoinRoom);
    on("game_user_exit_room", &RoomDetailPage::handleUserExitRoom);
    on("game_king_transfer", &RoomDetailPage::handleKingTransfer);
    on("game_hall_change", &RoomDetailPage::handleGameHallChange);
}

void RoomDetailPage::checkCurrentUserKing() {
    auto* users = AppContext::current().find<UserService>();
    const std::optional<QString> me = users ? users->getUserId() : std::nullopt;
    if (!me)
        return;
    bool owner = false;
    for (const GameRoomUser& m : m_members->members())
        if (m.isOwner() && m.userId == *me)
            owner = true;
    if (owner == m_isOwner)
        return;
    m_isOwner = owner;
    refresh();
}

void RoomDetailPage::refresh() {
    m_header->setRoom(m_room ? m_room->gameRoomName.value_or(QString()) : QString(),
                      m_room ? m_room->joinUserTotal : 0, m_room ? m_room->maxHeadcount : 0);
    m_header->setCardView(m_cardView);
    const OnlinePlayControl* online = onlinePlay();
    m_header->setRelay(online && online->forceTcpRelay(), m_relaySwitching);
    m_header->setDoor(m_isOwner ? std::optional<bool>(!m_room || m_room->isAllowJoin.value_or(true))
                                : std::nullopt);
    m_info->setRoom(m_room);
    m_info->setOwner(m_isOwner);
    m_areaStack->setCurrentWidget(m_room ? static_cast<QWidget*>(m_area) : m_areaProgress);
    m_memberViews->setCurrentWidget(m_cardView ? static_cast<QWidget*>(m_cardViewWidget) : m_listViewWidget);
    // The owner's buttons follow the owner flag.
    m_cardViewWidget->viewport()->update();
    m_listViewWidget->viewport()->update();
}

void RoomDetailPage::goHome() {
    goHotGame();
}

void RoomDetailPage::toggleView() {
    const bool cards = !m_cardView;
    GameRoomPreferenceService::instance().saveViewMode(cards);
    m_cardView = cards;
    refresh();
}

QCoro::Task<> RoomDetailPage::toggleRelay() {
    OnlinePlayControl* online = onlinePlay();
    if (m_relaySwitching || !online)
        co_return;
    QPointer<RoomDetailPage> self(this);
    const bool enable = !online->forceTcpRelay();
    m_relaySwitching = true;
    refresh();
    try {
        QCoro::Task<bool> request = online->updateForceTcpRelayAndRestart(enable);
        const bool done = co_await std::move(request);
        if (done)
            ToastManager::showSuccess(enable ? t::kRelayOn : t::kRelayOff);
        else
            ToastManager::showError(t::kRelayFailed);
    } catch (const std::exception& e) {
        diag(failureLine(t::kRelayFailedLine, e));
        ToastManager::showError(t::kRelayFailedPrefix + errorText(std::current_exception()));
    }
    if (!self)
        co_return;
    m_relaySwitching = false;
    refresh();
}

QCoro::Task<> RoomDetailPage::toggleDoor() {
    if (!m_room || !m_isOwner)
        co_return;
    QPointer<RoomDetailPage> self(this);
    const bool open = !m_room->isAllowJoin.value_or(true);
    m_room->isAllowJoin = open;
    refresh();
    try {
        QCoro::Task<> request = m_rooms.setAllowJoin(m_roomId, open);
        co_await std::move(request);
    } catch (const std::exception&) {
        if (!self)
            co_return;
        if (m_room)
            m_room->isAllowJoin = !open;
        ToastManager::showError(t::kDoorFailed);
        refresh();
    }
}

void RoomDetailPage::share() {
    if (!m_room)
        return;
    GameShareService::instance().shareRoom(*m_room);
}

void RoomDetailPage::leave() {
    ConfirmDialogOptions options;
    options.icon = roomIcon(QStringLiteral("exit"));
    QPointer<RoomDetailPage> self(this);
    options.onConfirm = [self]() -> QCoro::Task<> {
        if (self) {
            QCoro::Task<> leaving = self->leaveRoom();
            co_await std::move(leaving);
        }
    };
    showConfirmDialog(this, t::kLeaveTitle, m_isOwner ? t::kLeaveAsOwner : t::kLeaveAsMember,
                      std::move(options));
}

QCoro::Task<> RoomDetailPage::leaveRoom() {
    QPointer<RoomDetailPage> self(this);
    if (OnlinePlayControl* online = onlinePlay()) {
        QCoro::Task<> leaving = online->dispose();
        co_await std::move(leaving);
    }
    if (self)
        goHotGame();
}

void RoomDetailPage::copyRoomNo() {
    if (!m_room)
        return;
    QGuiApplication::clipboard()->setText(m_room->roomNo.value_or(QString()));
    ToastManager::showSuccess(t::kRoomNoCopied);
}

void RoomDetailPage::openTutorial() {
    // Only a web address, and only on this click.
    if (m_room && m_room->gameTutorialAddress)
        LinkOpener::instance().open(*m_room->gameTutorialAddress);
}

void RoomDetailPage::kickPlayer(const QString& userId) {
    ConfirmDialogOptions options;
    options.icon = roomIcon(QStringLiteral("warning"));
    const QString roomId = m_roomId;
    GameRoomUsersApi users = m_users;
    options.onConfirm = [users, roomId, userId]() mutable -> QCoro::Task<> {
        try {
            QCoro::Task<> request = users.removeUser(roomId, userId);
            co_await std::move(request);
            ToastManager::showSuccess(t::kKickDone);
        } catch (const std::exception& e) {
            diag(failureLine(t::kKickFailed, e));
            ToastManager::showError(t::kKickFailed);
        }
    };
    showConfirmDialog(this, t::kKickTitle, t::kKickText, std::move(options));
}

void RoomDetailPage::transferOwnership(const QString& userId) {
    ConfirmDialogOptions options;
    options.icon = roomIcon(QStringLiteral("warning"));
    const QString roomId = m_roomId;
    GameRoomsApi rooms = m_rooms;
    options.onConfirm = [rooms, roomId, userId]() mutable -> QCoro::Task<> {
        try {
            QCoro::Task<> request = rooms.kingTransfer(roomId, userId);
            co_await std::move(request);
            ToastManager::showSuccess(t::kTransferDone);
        } catch (const std::exception& e) {
            diag(failureLine(t::kTransferFailed, e));
            ToastManager::showError(t::kTransferFailed);
        }
    };
    showConfirmDialog(this, t::kTransferTitle, t::kTransferText, std::move(options));
}

void RoomDetailPage::handleLatencyUpdate(const Json& body) {
    room_member_pushes::applyLatency(*m_members, body);
}

void RoomDetailPage::handleUserJoinRoom(const Json& body) {
    try {
        room_member_pushes::applyJoin(*m_members, body);
    } catch (const std::exception& e) {
        diag(failureLine(t::kJoinPushFailed, e));
    }
}

void RoomDetailPage::handleUserExitRoom(const Json& body) {
    try {
        room_member_pushes::applyExit(*m_members, body);
    } catch (const std::exception& e) {
        diag(failureLine(t::kExitPushFailed, e));
    }
}

void RoomDetailPage::handleKingTransfer(const Json& body) {
    try {
        room_member_pushes::applyKingTransfer(*m_members, body);
    } catch (const std::exception& e) {
        diag(failureLine(t::kTransferPushFailed, e));
        return;
    }
    checkCurrentUserKing();
}

void RoomDetailPage::handleGameHallChange(const Json& body) {
    if (!body.is_object() || !hasValue(body, "gameRoomItem") || !body.at("gameRoomItem").is_object())
        return;
    if (readIdText(body.at("gameRoomItem"), "id") != m_roomId || lenientString(body, "type") != "updateRoom")
        return;
    fireAndForget(loadRoomInfo(), t::kRoomLoadFailed);
}

void RoomDetailPage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor background = ThemeHelper::backgroundColor();
    p.fillRect(rect(), background);
    if (m_background->paint(p, rect()))
        p.fillRect(rect(), ThemeHelper::withOpacity(background, kWash));
}

void RoomDetailPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_background->setBoxSize(size());
}

} // namespace orvo
