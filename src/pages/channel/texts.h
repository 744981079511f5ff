#pragma once

#include <QString>

// Texts of the channel page and its tree menus (the components' own are in
// widgets/channel/channel_texts.h).
namespace orvo::channel_page_texts {

inline const QString kCacheFailed = QStringLiteral("加载本地频道数据失败: ");
inline const QString kLoadFailed = QStringLiteral("加载频道数据失败: ");
inline const QString kClearFailed = QStringLiteral("清除未读数失败: ");
inline const QString kSortFailed = QStringLiteral("保存分组排序失败: ");

inline const QString kEditGroup = QStringLiteral("编辑分组");
inline const QString kMuteServer = QStringLiteral("开启服务器免打扰");
inline const QString kUnmuteServer = QStringLiteral("取消服务器免打扰");
inline const QString kMuteFailedSet = QStringLiteral("设置");
inline const QString kMuteFailedCancel = QStringLiteral("取消");
inline const QString kMuteFailed = QStringLiteral("免打扰失败: ");
inline const QString kMarkReadFailed = QStringLiteral("标记已读失败: ");
inline const QString kGroupNotFound = QStringLiteral("分组未找到");
inline const QString kGroupReadStart = QStringLiteral("已将");
inline const QString kGroupReadEnd = QStringLiteral("分组标为已读");

// The text channel page; its diagnostic lines are "<text>: <error>".
inline const QString kDetailFailed = QStringLiteral("初始化频道信息出错");
inline const QString kHistoryFailed = QStringLiteral("加载聊天记录失败");
inline const QString kSendFailed = QStringLiteral("发送消息失败");
inline const QString kNewMessageFailed = QStringLiteral("处理新消息失败");
inline const QString kClearSonFailed = QStringLiteral("清除子频道未读数失败");
inline const QString kChatBeginStart = QStringLiteral("这是您与 ");
inline const QString kChatBeginEnd = QStringLiteral(" 频道的开头");
inline const QString kHideMembers = QStringLiteral("收起成员列表");
inline const QString kShowMembers = QStringLiteral("展开成员列表");
inline const QString kPreviewTitle = QStringLiteral("预览模式");
inline const QString kPreviewLine = QStringLiteral("你正在预览此服务器，加入这里并开始聊天吧！");
inline const QString kPreviewBack = QStringLiteral("返回");
inline const QString kPreviewJoin = QStringLiteral("加入");

// The recommended servers page; title and hint are looked up through Translations.
inline const QString kHotTitle = QStringLiteral("官方推荐服务器");
inline const QString kHotSearchHint = QStringLiteral("输入你感兴趣的服务器");
inline const QString kHotEmpty = QStringLiteral("没有找到相关服务器");

} // namespace orvo::channel_page_texts
