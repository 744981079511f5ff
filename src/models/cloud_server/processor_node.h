#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// A processor node (a machine or region) a server can run on; both keys required.
struct ProcessorNode {
    qint64 id = 0;
    QString name;

    static ProcessorNode fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
