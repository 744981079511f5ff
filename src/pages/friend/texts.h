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

} // namespace orvo::friend_texts
