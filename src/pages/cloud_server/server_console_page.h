#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for a server's console until that screen is built.
class ServerConsolePage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit ServerConsolePage(const QString& serverId, QWidget* parent = nullptr);
};

} // namespace orvo
