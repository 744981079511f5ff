#include "widgets/channel/group_permission_page.h"

namespace orvo {

GroupPermissionPage::GroupPermissionPage(QString channelSonGroupId, QWidget* parent)
    : PermissionOverridePage(PermissionOverrideLevel::group(), std::move(channelSonGroupId), parent) {}

} // namespace orvo
