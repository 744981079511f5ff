#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for a server's reinstall page until that screen is built.
class ServerReinstallPage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit ServerReinstallPage(const QString& serverId, QWidget* parent = nullptr);
};

} // namespace orvo
