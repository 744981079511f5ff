#include "pages/cloud_server/server_port_page.h"

namespace orvo {

ServerPortPage::ServerPortPage(const QString& serverId, QWidget* parent)
    : PlaceholderPage(QStringLiteral("ServerPortPage"), {{QStringLiteral("serverId"), serverId}}, nullptr,
                      parent) {}

} // namespace orvo
