#pragma once

// User-visible texts of the badge selector and the badge tooltip.
namespace orvo::badge_texts {

inline constexpr const char* kPickerTitle = "选择徽章";
inline constexpr const char* kNoBadges = "暂无徽章数据";
inline constexpr const char* kUnequip = "取消装备";
inline constexpr const char* kEquip = "装备徽章";
inline constexpr const char* kWorn = "已装备";
inline constexpr const char* kUnknownBadge = "未知徽章";
inline constexpr const char* kObtainedAt = "获得时间: ";

} // namespace orvo::badge_texts
