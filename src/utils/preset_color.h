#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace orvo {

// The colour texts of backend colour presets (card backgrounds and font colours). Every "#" is
// ignored; up to six hexadecimal digits are the opaque colour of that number; eight digits are
// alpha, red, green and blue, alpha first. Anything else (no digits, seven or more than eight
// digits, a non-hexadecimal character) is unreadable. Role and theme colours ("#RRGGBBAA",
// alpha last) are read by ColorText instead.
std::optional<QColor> readPresetColor(const QString& text);

} // namespace orvo
