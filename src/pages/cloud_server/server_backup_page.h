#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for a server's backups until that screen is built.
class ServerBackupPage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit ServerBackupPage(const QString& serverId, QWidget* parent = nullptr);
};

} // namespace orvo
