#pragma once

#include <QString>

namespace orvo::texts {

inline const QString kSaveGameConfigFailed = QStringLiteral("保存游戏配置失败: "); // followed by the cause

} // namespace orvo::texts
