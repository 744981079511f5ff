#pragma once

#include <QString>

namespace orvo::channel_texts {

// The tray message's title when a channel message names no server.
inline const QString kChannelMessage = QStringLiteral("频道消息");

} // namespace orvo::channel_texts
