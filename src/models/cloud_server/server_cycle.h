#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// A billing cycle. The four kept keys are required texts; the reader also requires "day" and
// "state" to be integers and takes the times and editors as texts or absent, without keeping them.
struct ServerCycle {
    QString id;
    QString name;
    QString unit;     // shown after price and quantity; "永久" marks a permanent purchase
    QString discount; // a decimal text, the price factor

    static ServerCycle fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
