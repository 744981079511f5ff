#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// One shortcut of the console: the command it puts into the input and its description.
struct CloudServerCommand {
    QString command;
    QString introduce;

    // Both keys are required.
    static CloudServerCommand fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
