#include "pages/cloud_server/dst_settings_page.h"

namespace orvo {

DSTSettingsPage::DSTSettingsPage(const QString& serverId, QWidget* parent)
    : PlaceholderPage(QStringLiteral("DSTSettingsPage"), {{QStringLiteral("serverId"), serverId}}, nullptr,
                      parent) {}

} // namespace orvo
