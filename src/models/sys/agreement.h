#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// A legal text for the agreement dialog; `content` is HTML.
struct Agreement {
    QString title;
    QString content;

    static Agreement fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
