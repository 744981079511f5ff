#pragma once

#include <QString>

namespace orvo::friend_texts {

// The friend centre's tabs.
inline const QString kTabOnline = QStringLiteral("在线");
inline const QString kTabAll = QStringLiteral("全部");
inline const QString kTabRequest = QStringLiteral("请求");
inline const QString kTabBlacklist = QStringLiteral("黑名单");
inline const QString kTabAdd = QStringLiteral("添加好友");

// Online and all friends.
inline const QString kOnline = QStringLiteral("在线");
inline const QString kOffline = QStringLiteral("离线");
inline const QString kNoOnlineFriends = QStringLiteral("当前没有在线好友");
inline const QString kNoFriends = QStringLiteral("您还没有添加任何好友");
inline const QString kFriendsFailed = QStringLiteral("好友列表加载失败");
inline const QString kDeleteTitle = QStringLiteral("删除好友");
inline const QString kDeleteQuestion = QStringLiteral("确定要删除好友：%1 吗？");
inline const QString kDeleted = QStringLiteral("成功删除好友: ");

// Friend requests.
inline const QString kReceivedTab = QStringLiteral("他人邀请我");
inline const QString kSentTab = QStringLiteral("我发起的邀请");
inline const QString kRequestsFailed = QStringLiteral("加载失败，请稍后重试");
inline const QString kNoRequests = QStringLiteral("暂无好友请求");
inline const QString kCancel = QStringLiteral("取消");
inline const QString kAcceptTitle = QStringLiteral("接受好友请求");
inline const QString kAcceptQuestion = QStringLiteral("确定要接受来自 %1 的好友请求吗？");
inline const QString kAccepted = QStringLiteral("已接受 %1 的好友请求");
inline const QString kRefuseTitle = QStringLiteral("拒绝好友请求");
inline const QString kRefuseQuestion = QStringLiteral("确定要拒绝来自 %1 的好友请求吗？");
inline const QString kRefusedToast = QStringLiteral("已拒绝 %1 的好友请求");

// Add friend.
inline const QString kSearchHint = QStringLiteral("请输入好友昵称");
inline const QString kSearch = QStringLiteral("搜索");
inline const QString kSearching = QStringLiteral("搜索中...");
inline const QString kSearchPrompt = QStringLiteral("输入昵称搜索好友");
inline const QString kNoMatch = QStringLiteral("未找到匹配的用户");
inline const QString kAdd = QStringLiteral("添加");
inline const QString kAddTooltip = QStringLiteral("添加好友");

// Blacklist.
inline const QString kBlacklistTitle = QStringLiteral("黑名单");
inline const QString kBlacklistNote = QStringLiteral("(拉黑后对方将无法与您联系，也无法加入您的联机房间)");
inline const QString kUnblockQuestion = QStringLiteral("确定要将“%1”移出黑名单吗？");
inline const QString kUnblocked = QStringLiteral("已成功移出黑名单");
inline const QString kBlacklistEmpty = QStringLiteral("黑名单为空");
inline const QString kBlacklistEmptyHint = QStringLiteral("您可以通过好友设置将用户加入黑名单");
inline const QString kLoadFailed = QStringLiteral("加载失败");
inline const QString kRetry = QStringLiteral("重试");

// The conversation list.
inline const QString kSearchSessions = QStringLiteral("搜索");
inline const QString kNoSessionMatch = QStringLiteral("未找到匹配的会话");
inline const QString kFriendsEntry = QStringLiteral("好友");
inline const QString kAddFriend = QStringLiteral("添加好友");
inline const QString kCreateGroup = QStringLiteral("创建群组");
inline const QString kCreateGroupTitle = QStringLiteral("选择好友创建群组");
inline const QString kCreate = QStringLiteral("创建");
inline const QString kRenameGroupItem = QStringLiteral("修改群组名称");
inline const QString kExitGroup = QStringLiteral("退出群组");
inline const QString kExitGroupAsk = QStringLiteral("确定要退出");
inline const QString kExitGroupAskEnd = QStringLiteral("群组吗？");
inline const QString kCloseSession = QStringLiteral("关闭会话");
inline const QString kFriendRequestCountFailed = QStringLiteral("加载好友请求未读数失败: ");
inline const QString kLoadSessionsFailed = QStringLiteral("加载会话列表失败");
inline const QString kOpenSessionFailed = QStringLiteral("打开会话失败");
inline const QString kCloseSessionFailed = QStringLiteral("关闭会话失败");
inline const QString kRefreshSessionFailed = QStringLiteral("刷新会话失败");
inline const QString kDeleteSessionFailed = QStringLiteral("删除会话失败");

// The conversation page.
inline const QString kPrivateNote = QStringLiteral("此会话为私信会话，您可以加对方为好友");
inline const QString kChatBeginPrefix = QStringLiteral("这是您与 ");
inline const QString kChatBeginSuffix = QStringLiteral(" 的聊天记录");
inline const QString kAddToGroupTitle = QStringLiteral("选择好友加入群组");
inline const QString kInvite = QStringLiteral("邀请");
inline const QString kPushedMessageFailed = QStringLiteral("处理WebSocket新消息失败: ");
inline const QString kLoadSessionFailed = QStringLiteral("加载会话失败");
inline const QString kLoadMessagesFailed = QStringLiteral("加载会话消息失败");
inline const QString kSendMessageFailed = QStringLiteral("发送会话消息失败");
inline const QString kAddMembersFailed = QStringLiteral("添加群成员失败");

} // namespace orvo::friend_texts
