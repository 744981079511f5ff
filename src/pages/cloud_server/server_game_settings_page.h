#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for a server's game settings until that screen is built.
class ServerGameSettingsPage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit ServerGameSettingsPage(const QString& serverId, QWidget* parent = nullptr);
};

} // namespace orvo
