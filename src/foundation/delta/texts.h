#pragma once

// Texts of delta documents turned into plain text (previews).
namespace orvo::delta_texts {

inline constexpr const char* kImage = "[图片]";
inline constexpr const char* kVideo = "[视频]";

} // namespace orvo::delta_texts
