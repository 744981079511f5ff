#include "pages/cloud_server/server_upgrade_page.h"

namespace orvo {

ServerUpgradePage::ServerUpgradePage(const QString& serverId, QWidget* parent)
    : PlaceholderPage(QStringLiteral("ServerUpgradePage"), {{QStringLiteral("serverId"), serverId}}, nullptr,
                      parent) {}

} // namespace orvo
