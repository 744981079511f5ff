#pragma once

#include <QIcon>
#include <QString>

namespace orvo {

// cloudServerIcon with the drawings of the management pages registered as well: the menu's
// ("dashboard", "computer", "folder", "puzzle", "storage", "backup", "ethernet", "settings",
// "gamepad", "refresh", "book", "upgrade", "update", "arrow_back") and the pages' ("play",
// "globe", "copy", "check_circle", "error"; the backups' and databases' "lock", "lock_open",
// "restore", "download", "delete", "add", "warning", "info_outline").
QIcon serverManageIcon(const QString& name);
// cloudServerImage with the tutorial's pictures registered as well ("banner_bg.png",
// "customer_service.jpg", "wechat.png", "qq.png").
QString serverManageImage(const QString& file);

} // namespace orvo
