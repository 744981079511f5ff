#include "pages/cloud_server/server_backup_page.h"

namespace orvo {

ServerBackupPage::ServerBackupPage(const QString& serverId, QWidget* parent)
    : PlaceholderPage(QStringLiteral("ServerBackupPage"), {{QStringLiteral("serverId"), serverId}}, nullptr,
                      parent) {}

} // namespace orvo
