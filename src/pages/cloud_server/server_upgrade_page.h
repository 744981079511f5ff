#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for a server's upgrade page until that screen is built.
class ServerUpgradePage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit ServerUpgradePage(const QString& serverId, QWidget* parent = nullptr);
};

} // namespace orvo
