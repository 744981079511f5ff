#include "pages/cloud_server/server_game_settings_page.h"

namespace orvo {

ServerGameSettingsPage::ServerGameSettingsPage(const QString& serverId, QWidget* parent)
    : PlaceholderPage(QStringLiteral("ServerGameSettingsPage"), {{QStringLiteral("serverId"), serverId}},
                      nullptr, parent) {}

} // namespace orvo
