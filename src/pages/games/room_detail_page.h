#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for one room's page until that screen is built.
class RoomDetailPage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit RoomDetailPage(const QString& roomId, QWidget* parent = nullptr);
};

} // namespace orvo
