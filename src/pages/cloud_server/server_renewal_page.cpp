#include "pages/cloud_server/server_renewal_page.h"

namespace orvo {

ServerRenewalPage::ServerRenewalPage(const QString& serverId, QWidget* parent)
    : PlaceholderPage(QStringLiteral("ServerRenewalPage"), {{QStringLiteral("serverId"), serverId}}, nullptr,
                      parent) {}

} // namespace orvo
