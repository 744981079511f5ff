#pragma once

#include <string>
#include <string_view>

namespace orvo::win {

// The one place where UTF-8 (the texts handed to and from the Qt side) meets UTF-16 (what Win32
// takes and gives). Invalid input sequences become U+FFFD rather than failing.
std::wstring utf8ToWide(std::string_view utf8);
std::string wideToUtf8(std::wstring_view wide);

} // namespace orvo::win
