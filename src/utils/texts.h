#pragma once

// User-visible texts of the formatters and utilities.
namespace orvo::utils_texts {

inline constexpr const char* kJustNow = "刚刚";
inline constexpr const char* kMinutesAgo = "分钟前";
inline constexpr const char* kHoursAgo = "小时前";
inline constexpr const char* kYesterday = "昨天";
inline constexpr const char* kDayBeforeYesterday = "前天";

inline constexpr const char* kDaysSpaced = "天 ";
inline constexpr const char* kHoursSpaced = "小时 ";
inline constexpr const char* kMinutesSpaced = "分钟 ";
inline constexpr const char* kSecondsSpaced = " 秒";
inline constexpr const char* kDays = "天";
inline constexpr const char* kHours = "小时";
inline constexpr const char* kMinutes = "分钟";

inline constexpr const char* kNoAmount = "--";

// A chat message whose pictures could not all be uploaded is not posted.
inline constexpr const char* kImageUploadFailed = "图片上传失败";

} // namespace orvo::utils_texts
