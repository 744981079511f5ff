#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// A short sub-channel entry for pickers.
struct ChannelSonListItem {
    QString id;
    QString name;
    QString type;

    // All three keys are required texts.
    static ChannelSonListItem fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
