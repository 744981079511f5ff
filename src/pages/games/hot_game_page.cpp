#include "pages/games/hot_game_page.h"

#include "api/game/game_class_api.h"
#include "foundation/async.h"
#include "pages/games/game_rooms_route.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/game/carousel_announcement_section.h"
#include "widgets/game/centred_column.h"
#include "widgets/game/game_card.h"
#include "widgets/game/game_grid.h"
#include "widgets/game/hot_game_page_skeleton.h"
#include "widgets/game/recent_games_section.h"
#include "widgets/game/recent_games_skeleton.h"
#include "widgets/game/texts.h"
#include "widgets/scroll_column.h"

#include <QStackedLayout>
#include <QVBoxLayout>

namespace orvo {

namespace t = game_texts;

namespace {

constexpr int kSide = 16;
constexpr int kBelowSection = 20;
constexpr int kHeadingGap = 12;

} // namespace

HotGamePage::HotGamePage(const QString& className, QWidget* parent)
    : QWidget(parent), m_className(className), m_api(ApiService::instance()) {
    m_views = new QStackedLayout(this);
    m_skeleton = new HotGamePageSkeleton;
    m_retry = new AppButton(t::kRetry);
    m_retry->setOnPressed([this] { loadHotGames(); });
    m_failedView =
        centredColumn({{new ThemedLabel(t::kLoadFailed, &ThemeHelper::textColor, 16), 0}, {m_retry, 16}});
    m_views->addWidget(m_skeleton);
    m_views->addWidget(m_failedView);
    loadHotGames();
    fireAndForget(m_recent.run(this, m_api.getRecentlyPlayedGames(), QStringLiteral("近期游玩加载失败"),
                               &HotGamePage::showRecent),
                  QStringLiteral("近期游玩"));
}

HotGamePage::~HotGamePage() = default;

HotGamePage::View HotGamePage::view() const {
    if (m_hot.isLoading())
        return View::Loading;
    return m_hot.hasFailed() ? View::Failed : View::Content;
}

void HotGamePage::loadHotGames() {
    fireAndForget(
        m_hot.run(this, m_api.getHotGames(), QStringLiteral("热门游戏加载失败"), &HotGamePage::showView),
        QStringLiteral("热门游戏"));
}

void HotGamePage::showView() {
    switch (view()) {
    case View::Loading:
        m_views->setCurrentWidget(m_skeleton);
        break;
    case View::Failed:
        m_views->setCurrentWidget(m_failedView);
        break;
    case View::Content:
        buildContent();
        m_views->setCurrentWidget(m_content);
        break;
    }
    if (view() != View::Content && m_content) {
        // The content goes with the state it showed; coming back builds it anew.
        m_views->removeWidget(m_content);
        m_content->deleteLater();
        m_content = nullptr;
        m_recentSlot = nullptr;
        m_section = nullptr;
        m_recentSkeleton = nullptr;
        m_recentSection = nullptr;
        m_grid = nullptr;
    }
}

void HotGamePage::buildContent() {
    const ScrollColumn page = makeScrollColumn();
    QWidget* content = page.content;
    QVBoxLayout* column = page.column;

    QList<CarouselGameItem> slides;
    QList<GameInfo> cards;
    for (const HotGame& game : m_hot.items()) {
        slides.append(game.toCarouselItem());
        cards.append(game.toGameInfo());
    }
    auto* sectionRow = new QHBoxLayout;
    sectionRow->setContentsMargins(kSide, 0, kSide, 0);
    m_section = new CarouselAnnouncementSection(
        slides, [this](const QString& id, const QString& title, const QString&) {
            // The slide's own class is not handed on: the way back is the hot games.
            goToGameRooms(id, title, t::kHotGameId, m_className);
        });
    sectionRow->addWidget(m_section);
    column->addLayout(sectionRow);
    column->addSpacing(kBelowSection);
    m_recentSlot = new QVBoxLayout;
    m_recentSlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_recentSlot);
    auto* heading = new ThemedLabel(t::kHotGames, &ThemeHelper::textColor, 18, content, QFont::Bold);
    heading->setContentsMargins(kSide, 0, 0, 0);
    column->addWidget(heading);
    column->addSpacing(kHeadingGap - GameCard::kOutset);
    m_grid = new GameGrid([this](const GameInfo& game) { goToRoomsPage(game); });
    m_grid->setGames(cards);
    column->addWidget(m_grid);
    column->addStretch(1);

    if (m_content) {
        m_views->removeWidget(m_content);
        m_content->deleteLater();
    }
    m_content = page.area;
    m_views->addWidget(m_content);
    showRecent();
}

void HotGamePage::showRecent() {
    if (!m_recentSlot || !m_content)
        return;
    while (QLayoutItem* item = m_recentSlot->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_recentSkeleton = nullptr;
    m_recentSection = nullptr;
    if (m_recent.isLoading()) {
        m_recentSkeleton = new RecentGamesSkeleton;
        m_recentSlot->addWidget(m_recentSkeleton);
    } else if (!m_recent.hasFailed() && !m_recent.items().isEmpty()) {
        QList<GameInfo> cards;
        for (const RecentGame& game : m_recent.items())
            cards.append(game.toGameInfo());
        m_recentSection = new RecentGamesSection(
            cards, [this](const GameInfo& game) { goToRoomsPage(game); }, t::kRecentlyPlayed);
        m_recentSlot->addWidget(m_recentSection);
    }
}

void HotGamePage::goToRoomsPage(const GameInfo& game) {
    goToGameRooms(game.id, game.gameTitle, t::kHotGameId, m_className);
}

} // namespace orvo
