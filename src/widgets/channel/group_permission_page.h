#pragma once

#include "widgets/channel/permission_override_page.h"

namespace orvo {

// The permission overrides of one group of sub-channels.
class GroupPermissionPage : public PermissionOverridePage {
    Q_OBJECT
public:
    explicit GroupPermissionPage(QString channelSonGroupId, QWidget* parent = nullptr);
};

} // namespace orvo
