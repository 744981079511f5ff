#pragma once

#include "models/game/game_info.h"

#include <QList>
#include <QWidget>
#include <functional>

namespace orvo {

class RecentGameCard;

// "近期游玩": the title over a row of the games the user played recently, in the order received,
// scrolling sideways when there are more than fit. With no games it takes no space at all.
class RecentGamesSection : public QWidget {
    Q_OBJECT
public:
    RecentGamesSection(const QList<GameInfo>& games, std::function<void(const GameInfo&)> onTap,
                       const QString& title, QWidget* parent = nullptr);

    const QList<RecentGameCard*>& cards() const { return m_cards; }

private:
    QList<RecentGameCard*> m_cards;
};

} // namespace orvo
