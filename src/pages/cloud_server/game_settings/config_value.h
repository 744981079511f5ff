#pragma once

#include <QString>
#include <variant>

namespace orvo {

// A setting's value as the game settings page holds it: the text read from the backend, or what
// its field reported (a boolean once a switch was toggled).
using ConfigValue = std::variant<QString, bool>;

// The text a value is sent and edited as: a boolean is "true" or "false".
inline QString configFieldText(const ConfigValue& value) {
    if (const bool* b = std::get_if<bool>(&value))
        return *b ? QStringLiteral("true") : QStringLiteral("false");
    return std::get<QString>(value);
}

} // namespace orvo
