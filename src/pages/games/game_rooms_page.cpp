#include "pages/games/game_rooms_page.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/navigator.h"
#include "foundation/online_play_control.h"
#include "foundation/router/route_match.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "utils/paged_loader.h"
#include "widgets/card_grid_view.h"
#include "widgets/dialogs/dialog_icon.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_check_box.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/theme_watch.h"
#include "widgets/game/create_room_dialog.h"
#include "widgets/game/game_colors.h"
#include "widgets/game/game_icons.h"
#include "widgets/game/game_rooms_skeleton.h"
#include "widgets/game/join_room_dialogs.h"
#include "widgets/game/room_card.h"
#include "widgets/game/room_list_texts.h"
#include "widgets/pull_to_refresh.h"
#include "widgets/responsive_grid_layout.h"
#include "widgets/thin_scroll_bar.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QVBoxLayout>

namespace orvo {

namespace t = room_list_texts;

namespace {

const QString kHallChange = QStringLiteral("game_hall_change");
const QString kSearchGame = QStringLiteral("search-game");
constexpr int kSpinnerRowHeight = 56;
constexpr int kSpinnerFrameMs = 16;

CardGridLayout roomGridLayout() {
    using M = RoomGridMetrics;
    CardGridLayout layout;
    layout.margins = QMargins(M::kSide, M::kSide, M::kSide, M::kSide);
    layout.columnGap = M::kGap;
    layout.rowGap = M::kGap;
    layout.columns = [](int width) {
        return ResponsiveGridLayout::columnsForLargestTile(width - 2 * M::kSide, M::kTileWidth, M::kGap);
    };
    layout.spinnerHeight = kSpinnerRowHeight;
    layout.spinnerRow = true;
    return layout;
}

// A clickable label (the "无密码" beside its box).
class TapLabel : public ThemedLabel {
public:
    TapLabel(const QString& text, std::function<void()> onTap)
        : ThemedLabel(text, &ThemeHelper::textColor, 12), m_onTap(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

// A bar in the card colour: the header, and the bottom bar with a light shadow above it.
class Bar : public QWidget {
public:
    explicit Bar(bool shadowAbove) : m_shadowAbove(shadowAbove) { followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), ThemeHelper::cardColor());
        if (m_shadowAbove)
            p.fillRect(QRect(0, 0, width(), 1), ThemeHelper::withOpacity(QColor(0, 0, 0), 0.12));
    }

private:
    bool m_shadowAbove;
};

QWidget* stateView(QWidget* icon, const QList<QWidget*>& below) {
    auto* view = new QWidget;
    auto* column = new QVBoxLayout(view);
    column->addStretch(1);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    for (QWidget* w : below) {
        column->addSpacing(12);
        column->addWidget(w, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
    return view;
}

} // namespace

// The shown rooms as the grid paints them.
class GameRoomsPage::Cards : public CardPainter {
public:
    explicit Cards(const GameRoomsPage& page) : m_page(page) {}

    int cardCount() const override { return int(m_page.m_shown.size()); }
    int cardHeight(int, int width) const override { return qRound(width / RoomGridMetrics::kAspectRatio); }
    void paintCard(QPainter& p, int index, const QRect& rect, const CardState& state) const override {
        const GameRoom& room = m_page.m_shown[index];
        m_card.paint(p, rect, room, m_page.isJoining(room), state);
    }
    QList<CardButton> cardButtons(int index, const QRect& rect) const override {
        return RoomCard::buttons(rect, m_page.isJoining(m_page.m_shown[index]));
    }

private:
    const GameRoomsPage& m_page;
    RoomCard m_card;
};

GameRoomsPage::GameRoomsPage(const QString& gameId, const QString& gameTitle, const QString& gameClassId,
                             const QString& gameClassName, QWidget* parent)
    : QWidget(parent), m_gameTitle(gameTitle), m_gameClassId(gameClassId), m_gameClassName(gameClassName),
      m_api(ApiService::instance()) {
    setObjectName(QStringLiteral("GameRoomsPage"));
    m_hall.gameId = gameId;
    PagedLoaderBase::Options options;
    options.pageSize = kPageSize;
    options.loadMoreMargin = 0; // the next page once the end itself is reached
    options.name = QStringLiteral("房间列表");
    m_loader = new PagedLoader<GameRoom>([this](qint64 page, qint64 size) { return fetchRooms(page, size); },
                                         options, PagedLoader<GameRoom>::byIsNested(), this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader());

    m_skeleton = new GameRoomsSkeleton;
    m_retry = new AppButton(t::kRetry);
    m_retry->setOnPressed([this] { loadRooms(); });
    auto* failedText = new ThemedLabel(t::kLoadFailed, &ThemeHelper::textColor, 16);
    m_failedView =
        stateView(new DialogIcon(gameIcon(QStringLiteral("error")), 64, [] { return game_colors::kPoor; }),
                  {failedText, m_retry});
    m_emptyView = stateView(
        new DialogIcon(gameIcon(QStringLiteral("meeting_room")), 64, &ThemeHelper::secondaryTextColor),
        {new ThemedLabel(t::kNoRooms, &ThemeHelper::textColor, 16),
         new ThemedLabel(t::kNoRoomsHint, &ThemeHelper::secondaryTextColor, 14)});

    m_cards = std::make_unique<Cards>(*this);
    m_grid = new CardGridView(*m_cards, roomGridLayout());
    m_grid->setObjectName(QStringLiteral("roomGrid"));
    useThinScrollBars(m_grid);
    connect(m_grid, &CardGridView::buttonClicked, this, [this](int index, int button) {
        if (button == RoomCard::kJoinButton)
            pressJoin(index);
    });
    m_pull = new PullToRefresh(m_grid, 2.5);
    connect(m_pull, &PullToRefresh::refreshRequested, this, &GameRoomsPage::refreshRooms);
    m_loader->watch(m_grid->verticalScrollBar());
    m_joinSpinner.setInterval(kSpinnerFrameMs);
    connect(&m_joinSpinner, &QTimer::timeout, this, [this] {
        for (int i = 0; i < m_shown.size(); ++i)
            if (isJoining(m_shown[i]))
                m_grid->viewport()->update(m_grid->cardRect(i));
    });

    m_skeletonView = new QWidget;
    auto* skeletonColumn = new QVBoxLayout(m_skeletonView);
    skeletonColumn->setContentsMargins(0, 0, 0, 0);
    skeletonColumn->addWidget(m_skeleton);
    skeletonColumn->addStretch(1);
    for (QWidget* view : {m_skeletonView, m_failedView, m_emptyView, static_cast<QWidget*>(m_grid)})
        column->addWidget(view, 1);
    column->addWidget(buildBottomBar());

    connect(m_loader, &PagedLoaderBase::changed, this, &GameRoomsPage::showView);
    loadRooms();
    // Without a push connection (a bare context) the list only misses live changes.
    if (auto* push = AppContext::current().find<WebSocketService>())
        m_hallListener = push->listen(kHallChange, [this](const Json& body) { handleGameHallChange(body); });
    fireAndForget(loadRoomTotal(), QStringLiteral("房间统计"));
}

GameRoomsPage::~GameRoomsPage() = default;

QWidget* GameRoomsPage::buildHeader() {
    auto* header = new Bar(false);
    header->setFixedHeight(56);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(12, 0, 16, 0);
    row->setSpacing(8);
    auto* back = new AppButton;
    back->setObjectName(QStringLiteral("backButton"));
    back->setIcon(gameIcon(QStringLiteral("arrow_back")));
    back->setButtonSize(36, 36);
    back->setBackgroundColor(QColor(Qt::transparent));
    back->setOnPressed([this] { goBack(); });
    followTheme(back, [back] { back->setTextColor(ThemeHelper::textColor()); });
    back->setTextColor(ThemeHelper::textColor());
    row->addWidget(back);
    auto* title = new ThemedLabel(m_gameTitle, &ThemeHelper::textColor, 18, nullptr, QFont::Bold);
    title->setObjectName(QStringLiteral("gameTitle"));
    row->addWidget(title);
    row->addStretch(1);

    m_totals = new QWidget;
    auto* totals = new QHBoxLayout(m_totals);
    totals->setContentsMargins(0, 0, 0, 0);
    totals->setSpacing(4);
    const auto good = [] { return game_colors::kGood; };
    const auto poor = [] { return game_colors::kPoor; };
    totals->addWidget(new DialogIcon(gameIcon(QStringLiteral("people")), 16, good));
    m_players = new ThemedLabel({}, good, 14, nullptr, QFont::Bold);
    totals->addWidget(m_players);
    totals->addSpacing(16);
    totals->addWidget(new DialogIcon(gameIcon(QStringLiteral("meeting_room")), 16, poor));
    m_rooms = new ThemedLabel({}, poor, 14, nullptr, QFont::Bold);
    totals->addWidget(m_rooms);
    row->addWidget(m_totals);
    return header;
}

QWidget* GameRoomsPage::buildBottomBar() {
    auto* bar = new Bar(true);
    bar->setFixedHeight(56);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(8);
    m_search = new AppTextField;
    m_search->setObjectName(QStringLiteral("roomSearch"));
    m_search->setHintText(t::kSearchHint);
    m_search->setFixedSize(200, 32);
    connect(m_search, &AppTextField::submitted, this, [this] { searchRooms(); });
    row->addWidget(m_search);
    row->addSpacing(8);
    m_noPasswordBox = new AppCheckBox;
    m_noPasswordBox->setObjectName(QStringLiteral("noPasswordBox"));
    connect(m_noPasswordBox, &AppCheckBox::toggled, this, [this](bool on) { setNoPasswordFilter(on); });
    row->addWidget(m_noPasswordBox);
    row->addWidget(new TapLabel(t::kNoPassword, [this] { toggleNoPasswordFilter(); }));
    row->addStretch(1);
    m_joinByNumber = new AppButton(t::kJoinRoom);
    m_joinByNumber->setButtonHeight(36);
    followTheme(m_joinByNumber, [b = m_joinByNumber] {
        b->setBackgroundColor(ThemeHelper::backgroundColor());
        b->setTextColor(ThemeHelper::primaryColor());
        b->setBorderColor(ThemeHelper::primaryColor());
    });
    m_joinByNumber->setBackgroundColor(ThemeHelper::backgroundColor());
    m_joinByNumber->setTextColor(ThemeHelper::primaryColor());
    m_joinByNumber->setBorderColor(ThemeHelper::primaryColor());
    m_joinByNumber->setOnPressed([this] {
        fireAndForget(showJoinRoomByIdDialog(this,
                                             [this](QString roomNo, std::optional<QString> password) {
                                                 return doJoinRoom(roomNo, password);
                                             }),
                      t::kJoinRoom);
    });
    row->addWidget(m_joinByNumber);
    m_createButton = new AppButton(t::kCreateRoom);
    m_createButton->setButtonHeight(36);
    m_createButton->setOnPressed([this] { showCreateRoomDialog(this, m_hall.gameId); });
    row->addWidget(m_createButton);
    return bar;
}

GameRoomsPage::View GameRoomsPage::view() const {
    if (m_loader->isFirstLoading())
        return View::Loading;
    if (m_loader->errorText())
        return View::Failed;
    return shownRooms().isEmpty() ? View::Empty : View::Rooms;
}

bool GameRoomsPage::totalsShown() const {
    return !m_loader->isFirstLoading();
}

QString GameRoomsPage::playersText() const {
    return QString::number(m_hall.playerCount) + t::kPlayersSuffix;
}

QString GameRoomsPage::roomsText() const {
    return QString::number(m_hall.roomCount) + t::kRoomsSuffix;
}

QString GameRoomsPage::backLocation() const {
    if (m_gameClassId == kSearchGame)
        return QStringLiteral("/games/hot-game");
    return QStringLiteral("/games/") + encodePathSegment(m_gameClassId);
}

QVariantMap GameRoomsPage::backExtra() const {
    return {{QStringLiteral("className"), m_gameClassId == kSearchGame ? t::kHotGames : m_gameClassName}};
}

void GameRoomsPage::goBack() {
    if (auto* navigator = AppContext::current().find<Navigator>())
        navigator->go(backLocation(), backExtra());
}

void GameRoomsPage::loadRooms() {
    m_loader->reload();
}

void GameRoomsPage::loadMoreRooms() {
    m_loader->loadMore();
}

void GameRoomsPage::refreshRooms() {
    m_loader->reload();
}

void GameRoomsPage::searchRooms() {
    m_hall.searchText = m_search->text();
    m_loader->reload();
}

void GameRoomsPage::toggleNoPasswordFilter() {
    m_noPasswordBox->toggle(); // toggled() sets the filter and loads
}

void GameRoomsPage::setNoPasswordFilter(bool on) {
    if (m_noPasswordBox->isChecked() != on) {
        m_noPasswordBox->setChecked(on);
        return;
    }
    m_hall.noPassword = on;
    m_loader->reload();
}

QCoro::Task<PaginationResult<GameRoom>> GameRoomsPage::fetchRooms(qint64 page, qint64 pageSize) {
    QPointer<GameRoomsPage> self(this);
    PaginationParams params;
    params.currentPage = page;
    params.pageSize = pageSize;
    QCoro::Task<PaginationResult<GameRoom>> request =
        m_api.getRoomPage(m_hall.gameId, m_hall.noPassword, params);
    PaginationResult<GameRoom> answer = co_await std::move(request);
    if (self && page > 1) {
        // Rooms pushed to the top shift the backend's pages: a room may come again.
        QSet<QString> listed;
        for (const GameRoom& room : self->m_loader->items())
            listed.insert(room.id);
        answer.list.removeIf([&listed](const GameRoom& room) { return listed.contains(room.id); });
    }
    co_return answer;
}

QCoro::Task<> GameRoomsPage::loadRoomTotal() {
    QPointer<GameRoomsPage> self(this);
    try {
        QCoro::Task<RoomTotal> request = m_api.getRoomTotal(m_hall.gameId);
        const RoomTotal total = co_await std::move(request);
        if (!self)
            co_return;
        self->m_hall.roomCount = total.roomCount;
        self->m_hall.playerCount = total.playerCount;
        self->showView();
    } catch (const std::exception& e) {
        diag(t::kTotalsFailed + QString::fromUtf8(e.what()));
    }
}

void GameRoomsPage::handleGameHallChange(const Json& body) {
    m_loader->editItems([&](QList<GameRoom>& rooms) { m_hall.apply(body, rooms); });
}

RoomPasswordSubmit GameRoomsPage::passwordJoin(const QString& roomNo) {
    return [this, roomNo](QString password) { return doJoinRoom(roomNo, password); };
}

QCoro::Task<> GameRoomsPage::joinRoom(GameRoom room) {
    QPointer<GameRoomsPage> self(this);
    setJoining(room.id);
    if (room.hasPassword()) {
        setJoining(std::nullopt);
        QCoro::Task<> asking = showPasswordInputDialog(this, passwordJoin(room.roomNo));
        co_await std::move(asking);
        co_return;
    }
    try {
        QCoro::Task<> joining = doJoinRoom(room.roomNo, std::nullopt);
        co_await std::move(joining);
    } catch (...) {
        // Reported by the API client or online play.
    }
    if (self)
        self->setJoining(std::nullopt);
}

QCoro::Task<> GameRoomsPage::doJoinRoom(QString roomNo, std::optional<QString> password) {
    GameRoomsApi api(ApiService::instance());
    AppContext& context = AppContext::current();
    QCoro::Task<RoomJoinAnswer> lookingUp = api.getRoomByRoomNo(roomNo, password);
    const RoomJoinAnswer answer = co_await std::move(lookingUp);
    QCoro::Task<> verifying = api.joinRoomVerify(answer.gameRoomId, password);
    co_await std::move(verifying);
    auto* onlinePlay = context.find<OnlinePlayControl>();
    bool joined = false;
    if (onlinePlay) {
        QCoro::Task<bool> starting =
            onlinePlay->initialize(answer.gameRoomId, answer.node, answer.nwid, password);
        joined = co_await std::move(starting);
    }
    if (!joined)
        throw std::runtime_error(t::kJoinFailed.toStdString());
}

bool GameRoomsPage::isJoining(const GameRoom& room) const {
    return m_joiningRoomId && room.id == *m_joiningRoomId;
}

void GameRoomsPage::pressJoin(int index) {
    if (index < 0 || index >= m_shown.size())
        return;
    // A closed door and a join already running take no press.
    const GameRoom room = m_shown[index];
    if (!room.isAllowJoin || isJoining(room))
        return;
    fireAndForget(joinRoom(room), t::kJoinRoom);
}

void GameRoomsPage::setJoining(std::optional<QString> roomId) {
    m_joiningRoomId = std::move(roomId);
    if (m_joiningRoomId)
        m_joinSpinner.start();
    else
        m_joinSpinner.stop();
    m_grid->reload();
}

void GameRoomsPage::showView() {
    m_shown.clear();
    for (const GameRoom& room : m_loader->items())
        if (m_hall.matches(room))
            m_shown.append(room);
    const View v = view();
    m_skeletonView->setVisible(v == View::Loading);
    m_failedView->setVisible(v == View::Failed);
    m_emptyView->setVisible(v == View::Empty);
    m_grid->setVisible(v == View::Rooms);
    m_totals->setVisible(totalsShown());
    m_players->setText(playersText());
    m_rooms->setText(roomsText());
    m_pull->setRefreshing(false);
    m_grid->setLoadingMore(m_loader->isLoadingMore());
    m_grid->reload();
}

} // namespace orvo
