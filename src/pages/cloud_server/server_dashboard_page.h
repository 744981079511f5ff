#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for a server's dashboard until that screen is built.
class ServerDashboardPage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit ServerDashboardPage(const QString& serverId, QWidget* parent = nullptr);
};

} // namespace orvo
