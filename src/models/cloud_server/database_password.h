#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// The current password of a server's database.
struct DatabasePassword {
    QString password;

    static DatabasePassword fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
