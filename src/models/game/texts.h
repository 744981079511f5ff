#pragma once

#include <QString>

namespace orvo::texts {

// The room chat line that announces a LAN world: prefix, world name, middle, address.
inline const QString kLanWorldLinePrefix = QStringLiteral("我已创建局域网世界【");
inline const QString kLanWorldLineMiddle = QStringLiteral("】，服务器地址：");
// A datagram that is not UTF-8 reads as this text followed by the reason.
inline const QString kLanPacketFormatError = QStringLiteral("数据格式化错误: ");
inline const QString kLanPacketNotUtf8 = QStringLiteral("不是有效的UTF-8数据");

} // namespace orvo::texts
