#include "pages/cloud_server/server_console_page.h"

namespace orvo {

ServerConsolePage::ServerConsolePage(const QString& serverId, QWidget* parent)
    : PlaceholderPage(QStringLiteral("ServerConsolePage"), {{QStringLiteral("serverId"), serverId}}, nullptr,
                      parent) {}

} // namespace orvo
