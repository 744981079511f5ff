#pragma once

#include <QString>

// User-visible texts of the server settings' member and invitation pages and their dialogs.
namespace orvo::member_invite_texts {

inline const QString kMembersTitle = QStringLiteral("成员管理");
inline const QString kFilterRole = QStringLiteral("筛选角色:");
inline const QString kAllRoles = QStringLiteral("全部角色");
inline const QString kSearchMember = QStringLiteral("搜索成员:");
inline const QString kSearchMemberHint = QStringLiteral("按昵称搜索");
inline const QString kMemberColumn = QStringLiteral("成员");
inline const QString kRoleColumn = QStringLiteral("角色");
inline const QString kJoinTimeColumn = QStringLiteral("加入时间");
inline const QString kActionColumn = QStringLiteral("操作");
inline const QString kMoreActions = QStringLiteral("更多操作");
inline const QString kAllRolesCard = QStringLiteral("所有角色");
inline const QString kJoinedAt = QStringLiteral("加入于 ");
inline const QString kActiveAt = QStringLiteral("活跃于 ");
inline const QString kNeverActive = QStringLiteral("从未活跃");
inline const QString kChangeRole = QStringLiteral("更改角色");
inline const QString kKick = QStringLiteral("踢出服务器");
inline const QString kNoPower = QStringLiteral("无权限");
inline const QString kKickAsk = QStringLiteral("确定要将 ");
inline const QString kKickAskEnd = QStringLiteral(" 踢出服务器吗？此操作不可撤销。");
inline const QString kPickRoles = QStringLiteral("请选择要分配给");
inline const QString kPickRolesEnd = QStringLiteral("的角色：");
inline const QString kCancel = QStringLiteral("取消");
inline const QString kConfirm = QStringLiteral("确定");
inline const QString kProcessing = QStringLiteral("处理中...");

inline const QString kInvitesTitle = QStringLiteral("邀请管理");
inline const QString kFilterStatus = QStringLiteral("筛选状态:");
inline const QString kStatusAll = QStringLiteral("全部");
inline const QString kStatusNormal = QStringLiteral("正常");
inline const QString kStatusDisabled = QStringLiteral("已作废");
inline const QString kSearch = QStringLiteral("搜索:");
inline const QString kSearchInviteHint = QStringLiteral("邀请人/邀请码");
inline const QString kInviterColumn = QStringLiteral("邀请人");
inline const QString kCodeColumn = QStringLiteral("邀请码");
inline const QString kExpiryColumn = QStringLiteral("到期时间");
inline const QString kAcceptedColumn = QStringLiteral("受邀人数");
inline const QString kExpired = QStringLiteral("已过期");
inline const QString kNoInvites = QStringLiteral("暂无邀请链接");
inline const QString kClearFilters = QStringLiteral("试试清除筛选条件");
inline const QString kInviteRecords = QStringLiteral("受邀人记录");
inline const QString kVoid = QStringLiteral("作废");
inline const QString kVoidTitle = QStringLiteral("作废邀请码");
inline const QString kVoidAsk = QStringLiteral("确定要作废此邀请码吗？作废后该邀请码将无法继续使用。");
inline const QString kInvitesFailed = QStringLiteral("获取邀请链接列表出错");

inline const QString kInviteeColumn = QStringLiteral("受邀人");
inline const QString kInServerColumn = QStringLiteral("是否存在服务器");
inline const QString kLastActiveColumn = QStringLiteral("最后活跃");
inline const QString kLeftServer = QStringLiteral("已退出服务器");
inline const QString kInServer = QStringLiteral("存在");
inline const QString kLeft = QStringLiteral("已退出");
inline const QString kNoRecords = QStringLiteral("暂无受邀记录");
inline const QString kRecordsFailed = QStringLiteral("获取受邀记录列表出错");

} // namespace orvo::member_invite_texts
