#include "pages/cloud_server/server_manage_page.h"

namespace orvo {

ServerManagePage::ServerManagePage(const QString& serverId, QWidget* child, QWidget* parent)
    : PlaceholderPage(QStringLiteral("ServerManagePage"), {{QStringLiteral("serverId"), serverId}}, child,
                      parent) {}

} // namespace orvo
