#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for a server's launch settings until that screen is built.
class ServerLaunchSettingsPage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit ServerLaunchSettingsPage(const QString& serverId, QWidget* parent = nullptr);
};

} // namespace orvo
