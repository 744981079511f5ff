#include "pages/cloud_server/server_files_page.h"

namespace orvo {

ServerFilesPage::ServerFilesPage(const QString& serverId, QWidget* parent)
    : PlaceholderPage(QStringLiteral("ServerFilesPage"), {{QStringLiteral("serverId"), serverId}}, nullptr,
                      parent) {}

} // namespace orvo
