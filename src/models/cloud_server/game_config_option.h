#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// One choice of a "select" or "select_box" setting. The names run against intuition and are the
// backend's: `value` is the label shown, `key` is what the setting stores.
struct GameConfigOption {
    QString value;
    QString key;
    Json unknown = Json::object(); // members this client does not know, kept in order

    static GameConfigOption fromJson(const Json& j);
    Json toJson() const;
    void writeJson(std::string& out) const; // appends what dumping toJson() gives
    bool operator==(const GameConfigOption&) const = default;
};

} // namespace orvo
