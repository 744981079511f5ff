#include "pages/cloud_server/server_database_page.h"

namespace orvo {

ServerDatabasePage::ServerDatabasePage(const QString& serverId, QWidget* parent)
    : PlaceholderPage(QStringLiteral("ServerDatabasePage"), {{QStringLiteral("serverId"), serverId}}, nullptr,
                      parent) {}

} // namespace orvo
