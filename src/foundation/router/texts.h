#pragma once

// Texts of the router's error screen.
namespace orvo::router_texts {

inline constexpr const char* kNotFound = "找不到页面";
inline constexpr const char* kRedirectLoop = "页面跳转形成了循环";
inline constexpr const char* kTooManyRedirects = "页面跳转次数过多";
inline constexpr const char* kRouteFailed = "页面打开失败";
inline constexpr const char* kLocationLabel = "地址：";

} // namespace orvo::router_texts
