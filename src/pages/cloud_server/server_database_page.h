#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for a server's databases until that screen is built.
class ServerDatabasePage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit ServerDatabasePage(const QString& serverId, QWidget* parent = nullptr);
};

} // namespace orvo
