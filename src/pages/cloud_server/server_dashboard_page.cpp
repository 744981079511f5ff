#include "pages/cloud_server/server_dashboard_page.h"

namespace orvo {

ServerDashboardPage::ServerDashboardPage(const QString& serverId, QWidget* parent)
    : PlaceholderPage(QStringLiteral("ServerDashboardPage"), {{QStringLiteral("serverId"), serverId}},
                      nullptr, parent) {}

} // namespace orvo
