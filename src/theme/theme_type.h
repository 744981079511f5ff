#pragma once

#include <optional>

namespace orvo {

// The user's theme choice, stored by its index under the preference "theme_type".
enum class ThemeType {
    Dark = 0, // the default
    Light = 1,
    Cartoon = 2, // warm light look
    System = 3,  // dark while the operating system is dark, light otherwise
};

inline constexpr ThemeType kDefaultThemeType = ThemeType::Dark;

inline constexpr int themeTypeIndex(ThemeType type) {
    return static_cast<int>(type);
}

// The type of a stored index; nothing for indexes outside 0..3.
inline constexpr std::optional<ThemeType> themeTypeFromIndex(int index) {
    if (index < 0 || index > 3)
        return std::nullopt;
    return static_cast<ThemeType>(index);
}

} // namespace orvo
