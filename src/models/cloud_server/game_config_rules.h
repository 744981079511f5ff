#pragma once

#include "foundation/json.h"

#include <QString>
#include <optional>

namespace orvo {

// Validation rules of a setting; an unset rule is not applied.
struct GameConfigRules {
    std::optional<bool> required;
    std::optional<bool> integer;
    std::optional<qint64> maxValue; // applied only together with `integer`
    std::optional<qint64> minValue;
    std::optional<QString> url;   // a pattern the text must match somewhere, meant for addresses
    std::optional<QString> regex; // a pattern the text must match somewhere
    Json unknown = Json::object();

    static GameConfigRules fromJson(const Json& j);
    Json toJson() const;                    // only the rules that are set; none set gives {}
    void writeJson(std::string& out) const; // appends what dumping toJson() gives
    bool operator==(const GameConfigRules&) const = default;
};

} // namespace orvo
