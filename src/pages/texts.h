#pragma once

// Texts shared by the screens that are not built yet.
namespace orvo::page_texts {

inline constexpr const char* kBack = "返回";

} // namespace orvo::page_texts
