#pragma once

#include <QString>

class QWidget;

namespace orvo {

// Opens the settings overlay of a server over `place`'s window and returns at once. Until the
// server settings are built it shows their title and a close button.
void showChannelSettingsOverlay(QWidget* place, const QString& channelId, const QString& channelName,
                                const QString& creatorId);

} // namespace orvo
