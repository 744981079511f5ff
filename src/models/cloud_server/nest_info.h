#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// The game family of a server: its name as shown and its picture.
struct NestInfo {
    qint64 id = 0;
    QString description;
    QString image;

    static NestInfo fromJson(const Json& j);
    Json toJson() const;
    QString toString() const;
};

} // namespace orvo
