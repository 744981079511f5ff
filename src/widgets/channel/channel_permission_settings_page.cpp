#include "widgets/channel/channel_permission_settings_page.h"

namespace orvo {

ChannelPermissionSettingsPage::ChannelPermissionSettingsPage(QString channelSonId, QWidget* parent)
    : PermissionOverridePage(PermissionOverrideLevel::channelSon(), std::move(channelSonId), parent) {}

} // namespace orvo
