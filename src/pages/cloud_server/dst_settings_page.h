#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for a DoNotStarveTogether server's settings until that screen is built.
class DSTSettingsPage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit DSTSettingsPage(const QString& serverId, QWidget* parent = nullptr);
};

} // namespace orvo
