#pragma once

#include "widgets/channel/permission_override_page.h"

namespace orvo {

// The permission overrides of one sub-channel.
class ChannelPermissionSettingsPage : public PermissionOverridePage {
    Q_OBJECT
public:
    explicit ChannelPermissionSettingsPage(QString channelSonId, QWidget* parent = nullptr);
};

} // namespace orvo
