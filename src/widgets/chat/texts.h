#pragma once

#include <QString>
#include <QStringList>

namespace orvo::chat_texts {

inline const QString kInputHint = QStringLiteral("输入消息...");
inline const QString kNoPermission = QStringLiteral("你没有权限在此频道发送消息");
// The titles of the invitation cards.
inline const QString kChannelInviteTitle = QStringLiteral("服务器邀请");
inline const QString kGameInviteTitle = QStringLiteral("联机邀请");
inline const QString kExpiredStamp = QStringLiteral("已失效");
inline const QString kMemberCount = QStringLiteral("成员数：");
inline const QString kJoin = QStringLiteral("加入");
inline const QString kJoined = QStringLiteral("已加入");
inline const QString kRoomOwner = QStringLiteral("房主: ");
inline const QString kRoomNumber = QStringLiteral("房间号: ");
inline const QString kMissingShareCode = QStringLiteral("缺少房间分享码，无法加入");

// The editor's buttons.
inline const QString kEmoji = QStringLiteral("表情");
inline const QString kExpand = QStringLiteral("展开");
inline const QString kCollapse = QStringLiteral("收起");
inline const QString kSend = QStringLiteral("发送");
inline const QString kBold = QStringLiteral("加粗");
inline const QString kItalic = QStringLiteral("斜体");
inline const QString kUnderline = QStringLiteral("下划线");
inline const QString kStrike = QStringLiteral("删除线");
inline const QString kImage = QStringLiteral("插入图片");
inline const QString kTextColor = QStringLiteral("文字颜色");
inline const QString kBackgroundColor = QStringLiteral("背景颜色");
inline const QString kInlineCode = QStringLiteral("行内代码");
inline const QString kQuote = QStringLiteral("引用");
inline const QString kLink = QStringLiteral("链接");
inline const QString kClearColor = QStringLiteral("清除");

// The link dialog.
inline const QString kLinkTitle = QStringLiteral("插入链接");
inline const QString kLinkConfirm = QStringLiteral("确定");
inline const QString kLinkHint = QStringLiteral("请输入链接地址");

// The image picker.
inline const QString kChooseImage = QStringLiteral("选择图片");
inline const QString kImageFilter = QStringLiteral("图片 (*.png *.jpg *.jpeg *.gif *.webp *.bmp)");
inline const QString kImageCopyFailed = QStringLiteral("图片插入失败");

// Diagnostics of the drafts and the picker.
inline const QString kSaveDraftFailed = QStringLiteral("保存草稿消息失败: ");
inline const QString kLoadDraftFailed = QStringLiteral("加载草稿消息失败: ");
inline const QString kClearDraftFailed = QStringLiteral("清除草稿消息失败: ");
inline const QString kLoadEmojiFailed = QStringLiteral("加载表情数据失败: ");

// The picker's categories, in tab order.
inline const QStringList kEmojiCategories = {
    QStringLiteral("常用"), QStringLiteral("表情"), QStringLiteral("动物"), QStringLiteral("食物"),
    QStringLiteral("活动"), QStringLiteral("旅行"), QStringLiteral("物品"), QStringLiteral("符号"),
};

} // namespace orvo::chat_texts
