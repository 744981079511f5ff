#pragma once

#include <QString>

// Texts of the platform services: answers of the loopback endpoint (read by the invitation page
// and by a second start of the client) and the download texts shown by the download dialog.
namespace orvo::platform_texts {

inline const QString windowRaised = QStringLiteral("窗口已置顶");
inline const QString windowRaiseFailed = QStringLiteral("窗口置顶失败: ");
inline const QString requestFailed = QStringLiteral("处理请求失败: ");
inline const QString internalError = QStringLiteral("服务器内部错误: ");
inline const QString notFound = QStringLiteral("接口不存在");
inline const QString emptyBody = QStringLiteral("请求体为空");
inline const QString invalidJson = QStringLiteral("无效的 JSON 格式");
inline const QString notLoggedIn = QStringLiteral("客户端未登录");
inline const QString noScreen = QStringLiteral("无法显示邀请弹窗：上下文不存在");
inline const QString invalidInviteCode = QStringLiteral("无效的邀请码");
inline const QString inviteAlreadyShown = QStringLiteral("已有一个邀请弹窗正在显示");
inline const QString hostRefused = QStringLiteral("不允许的主机名");
inline const QString originRefused = QStringLiteral("不允许的请求来源");
inline const QString jsonRequired = QStringLiteral("请求体必须是 application/json");
inline const QString badRequest = QStringLiteral("请求格式错误");
inline const QString headersTooLarge = QStringLiteral("请求头过大");
inline const QString bodyTooLarge = QStringLiteral("请求体过大");
inline const QString encodingUnsupported = QStringLiteral("不支持的传输编码");
inline const QString requestTimeout = QStringLiteral("请求超时");
inline const QString noMainWindow = QStringLiteral("主窗口不存在");
inline const QString foregroundUnavailable = QStringLiteral("系统拒绝将窗口置于前台");
inline const QString serverStartFailed = QStringLiteral("HTTP服务器启动失败: ");

inline const QString saveFileTitle = QStringLiteral("保存文件");
inline const QString downloadCancelled = QStringLiteral("下载已取消");
inline const QString downloadUnsupportedAddress = QStringLiteral("不支持的下载地址");
inline const QString downloadStalled = QStringLiteral("下载超时：%1 秒内没有收到数据");

} // namespace orvo::platform_texts

namespace orvo::platform_texts {

// The autostart entry's name (the Run value on Windows, the entry's Name on Linux).
inline const QString autostartName = QStringLiteral("欧沃开黑");

} // namespace orvo::platform_texts

namespace orvo::platform_texts {

// The system commands of online play.
inline const QString pingFailed = QStringLiteral("ping 错误: ");
inline const QString netstatFailed = QStringLiteral("netstat命令执行失败: ");
inline const QString portsUnreadable = QStringLiteral("无法读取端口列表: ");

} // namespace orvo::platform_texts
