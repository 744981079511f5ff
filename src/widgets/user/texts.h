#pragma once

#include <QString>

// User-visible texts of the user card and the avatar.
namespace orvo::user_texts {

inline constexpr const char* kLoading = "加载中...";
inline constexpr const char* kLoadFailedPrefix = "加载失败: ";
inline constexpr const char* kNoUserData = "无用户数据";

// The friend picker of the invitation dialogs.
inline const QString kPickerSearchHint = QStringLiteral("搜索好友");
inline const QString kPickerNoFriends = QStringLiteral("暂无好友");
inline const QString kPickerInvite = QStringLiteral("邀请");
inline const QString kPickerInvited = QStringLiteral("已邀请");
inline constexpr const char* kIntroduction = "个人介绍";
inline constexpr const char* kListening = "正在听";
inline constexpr const char* kPlaying = "正在玩";
inline constexpr const char* kRoles = "角色";
inline constexpr const char* kSendMessage = "私信";
inline constexpr const char* kBlock = "拉黑";
inline constexpr const char* kBlockTitle = "拉黑用户";
inline constexpr const char* kBlockQuestionStart = "确定要将 ";
inline constexpr const char* kBlockQuestionEnd = " 加入黑名单吗？";
inline constexpr const char* kBlocked = "已加入黑名单";
inline constexpr const char* kNoSession = "无法创建会话";
inline constexpr const char* kListenedFor = "已听了 ";
inline constexpr const char* kPlayedFor = "已玩了 ";

} // namespace orvo::user_texts
