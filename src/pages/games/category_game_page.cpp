#include "pages/games/category_game_page.h"

#include "api/game/game_class_api.h"
#include "foundation/async.h"
#include "pages/games/game_rooms_route.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/game/centred_column.h"
#include "widgets/game/game_card.h"
#include "widgets/game/game_grid.h"
#include "widgets/game/game_icons.h"
#include "widgets/game/hot_games_skeleton.h"
#include "widgets/game/texts.h"
#include "widgets/scroll_column.h"

#include <QPainter>
#include <QVBoxLayout>

namespace orvo {

namespace t = game_texts;

namespace {

constexpr int kSide = 16;
constexpr int kTitleGap = 16;
// The failure and empty views: 100 of space above and below.
const QMargins kStateSpace(0, 100, 0, 100);
constexpr int kIconSize = 48;

// The search-off picture over the empty text.
class EmptyIcon : public QWidget {
public:
    explicit EmptyIcon(QWidget* parent = nullptr)
        : QWidget(parent), m_icon(gameIcon(QStringLiteral("search_off"))) {
        setFixedSize(kIconSize, kIconSize);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        m_icon.paint(p, QRectF(rect()), ThemeHelper::secondaryTextColor());
    }

private:
    TintedIcon m_icon;
};

} // namespace

CategoryGamePage::CategoryGamePage(const QString& classId, const QString& className,
                                   const std::optional<QString>& search, QWidget* parent)
    : QWidget(parent), m_classId(classId), m_className(className), m_search(search),
      m_api(ApiService::instance()) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    const ScrollColumn page = makeScrollColumn(this);
    outer->addWidget(page.area);
    QWidget* content = page.content;
    QVBoxLayout* column = page.column;

    auto* title = new ThemedLabel(m_className, &ThemeHelper::textColor, 24, content, QFont::Bold);
    title->setObjectName(QStringLiteral("categoryTitle"));
    title->setContentsMargins(kSide, 0, kSide, 0);
    column->addWidget(title);
    // The cards' outset sits between the title and the first row of the grid.
    column->addSpacing(kTitleGap - GameCard::kOutset);

    m_skeleton = new HotGamesSkeleton;
    m_retry = new AppButton(t::kRetry);
    m_retry->setOnPressed([this] { loadGames(); });
    m_failedView = centredColumn(
        {{new ThemedLabel(t::kLoadFailed, &ThemeHelper::textColor, 16), 0}, {m_retry, 16}}, kStateSpace);
    m_emptyLabel = new ThemedLabel(emptyText(), &ThemeHelper::secondaryTextColor, 16);
    m_emptyView = centredColumn({{new EmptyIcon, 0}, {m_emptyLabel, 16}}, kStateSpace);
    m_grid = new GameGrid([this](const GameInfo& game) { goToRoomsPage(game); });
    for (QWidget* view :
         {static_cast<QWidget*>(m_skeleton), m_failedView, m_emptyView, static_cast<QWidget*>(m_grid)})
        column->addWidget(view);
    column->addStretch(1);

    loadGames();
}

CategoryGamePage::~CategoryGamePage() = default;

CategoryGamePage::View CategoryGamePage::view() const {
    if (m_games.isLoading())
        return View::Loading;
    if (m_games.hasFailed())
        return View::Failed;
    return m_games.items().isEmpty() ? View::Empty : View::Games;
}

QString CategoryGamePage::emptyText() const {
    return m_classId == t::kSearchGameId ? t::kNothingFound : t::kEmptyClass;
}

void CategoryGamePage::loadGames() {
    // A search page asks for its text, a class page for its class.
    QCoro::Task<QList<HotGame>> call = m_classId == t::kSearchGameId && m_search
                                           ? m_api.searchGameList(std::nullopt, m_search)
                                           : m_api.searchGameList(m_classId, std::nullopt);
    fireAndForget(
        m_games.run(this, std::move(call), QStringLiteral("分类游戏加载失败"), &CategoryGamePage::showView),
        QStringLiteral("分类游戏"));
}

void CategoryGamePage::showView() {
    const View v = view();
    if (v == View::Games) {
        QList<GameInfo> cards;
        for (const HotGame& game : m_games.items())
            cards.append(game.toGameInfo());
        m_grid->setGames(cards);
    } else {
        // While a new load runs the earlier games are hidden, and replaced when the answer comes.
        m_grid->setGames({});
    }
    m_skeleton->setVisible(v == View::Loading);
    m_failedView->setVisible(v == View::Failed);
    m_emptyView->setVisible(v == View::Empty);
    m_grid->setVisible(v == View::Games);
    if (v != View::Loading)
        emit loadFinished();
}

void CategoryGamePage::goToRoomsPage(const GameInfo& game) {
    goToGameRooms(game.id, game.gameTitle, m_classId, m_className);
}

} // namespace orvo
