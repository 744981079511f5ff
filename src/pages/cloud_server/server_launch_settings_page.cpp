#include "pages/cloud_server/server_launch_settings_page.h"

namespace orvo {

ServerLaunchSettingsPage::ServerLaunchSettingsPage(const QString& serverId, QWidget* parent)
    : PlaceholderPage(QStringLiteral("ServerLaunchSettingsPage"), {{QStringLiteral("serverId"), serverId}},
                      nullptr, parent) {}

} // namespace orvo
