#pragma once

#include <QString>

namespace orvo::texts {

// The room chat line that announces a LAN world: prefix, world name, middle, address.
inline const QString kLanWorldLinePrefix = QStringLiteral("我已创建局域网世界【");
inline const QString kLanWorldLineMiddle = QStringLiteral("】，服务器地址：");
// A datagram that is not UTF-8 reads as this text followed by the reason.
inline const QString kLanPacketFormatError = QStringLiteral("数据格式化错误: ");
inline const QString kLanPacketNotUtf8 = QStringLiteral("不是有效的UTF-8数据");

// The room share text: its fixed lines and the warnings of a marker that cannot be read.
inline const QString kShareRoomName = QStringLiteral("房间名：");
inline const QString kShareRoomCount = QStringLiteral("房间人数：");
inline const QString kShareRoomNo = QStringLiteral("房间号：");
inline const QString kShareJoinHint = QStringLiteral("复制本条消息即可快速加入好友房间畅爽联机");
inline const QString kShareDownload = QStringLiteral("欧沃开黑下载链接:");
inline const QString kShareNoMarkerLine = QStringLiteral("邀请文本格式错误：没有找到分享码");
inline const QString kShareNoCode = QStringLiteral("邀请文本格式错误：无法找到分享码");
inline const QString kShareBadCode = QStringLiteral("邀请文本格式错误：分享码格式不正确");
inline const QString kShareInvalidLink = QStringLiteral("无效的邀请链接");

} // namespace orvo::texts
