#pragma once

// User-visible texts of the slider captcha.
namespace orvo::captcha_texts {

inline constexpr const char* kTitle = "请完成安全验证";
inline constexpr const char* kLoading = "加载中...";
inline constexpr const char* kRefresh = "刷新";
inline constexpr const char* kNoOverlay = "无法打开安全验证";

} // namespace orvo::captcha_texts
