#include "widgets/game/recent_games_section.h"

#include "theme/theme_helper.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/game/horizontal_row.h"
#include "widgets/game/recent_game_card.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace orvo {

namespace {

constexpr int kTitleLeft = 16;
constexpr int kTitleGap = 12;
constexpr int kRowLead = 12;
constexpr int kAfter = 24;

} // namespace

RecentGamesSection::RecentGamesSection(const QList<GameInfo>& games,
                                       std::function<void(const GameInfo&)> onTap, const QString& title,
                                       QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, kAfter);
    column->setSpacing(0);
    if (games.isEmpty()) {
        column->setContentsMargins(0, 0, 0, 0);
        hide();
        return;
    }
    auto* heading = new ThemedLabel(title, &ThemeHelper::textColor, 18, this, QFont::Bold);
    heading->setContentsMargins(kTitleLeft, 0, 0, 0);
    column->addWidget(heading);
    column->addSpacing(kTitleGap);
    auto* row = new HorizontalRow(this);
    row->setFixedHeight(RecentGameCard::kHeight + HorizontalRow::kBarHeight);
    row->row()->addSpacing(kRowLead);
    for (const GameInfo& game : games) {
        auto* card = new RecentGameCard(game, onTap);
        row->row()->addWidget(card);
        m_cards.append(card);
    }
    row->row()->addStretch(1);
    column->addWidget(row);
}

} // namespace orvo
