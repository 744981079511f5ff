#include "pages/cloud_server/server_reinstall_page.h"

namespace orvo {

ServerReinstallPage::ServerReinstallPage(const QString& serverId, QWidget* parent)
    : PlaceholderPage(QStringLiteral("ServerReinstallPage"), {{QStringLiteral("serverId"), serverId}},
                      nullptr, parent) {}

} // namespace orvo
