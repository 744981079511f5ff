#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// A program the backend watches for the activity report: its id there and the executable name
// to look for ("javaw.exe").
struct ServerProcessInfo {
    QString id;
    QString processName;

    // Both keys are required.
    static ServerProcessInfo fromJson(const Json& j);
    bool operator==(const ServerProcessInfo&) const = default;
};

} // namespace orvo
