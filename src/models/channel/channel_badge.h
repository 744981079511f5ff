#pragma once

#include "foundation/json.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace orvo {

// A badge a server has earned, shown on its card and in its settings.
struct ChannelBadge {
    QDateTime createTime;
    QString title;
    QString link;
    std::optional<QString> introduction;

    // All but "introduction" are required; "createTime" is an ISO-8601 text.
    static ChannelBadge fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
