#pragma once

// Texts the route table hands to pages.
namespace orvo::route_texts {

inline constexpr const char* kUnknownGame = "未知游戏";

} // namespace orvo::route_texts
