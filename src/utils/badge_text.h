#pragma once

#include <QString>
#include <optional>

namespace orvo {

// The text of every unread badge: nothing for none or below 1, the number up to 99, "99+" from
// 100 on.
QString badgeText(std::optional<qint64> count);

} // namespace orvo
