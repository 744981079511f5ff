#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for the rooms list of one game until that screen is built.
class GameRoomsPage : public PlaceholderPage {
    Q_OBJECT
public:
    GameRoomsPage(const QString& gameId, const QString& gameTitle, const QString& gameClassId,
                  const QString& gameClassName, QWidget* parent = nullptr);
};

} // namespace orvo
