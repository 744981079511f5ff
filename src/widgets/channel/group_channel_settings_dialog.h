#pragma once

#include "widgets/channel/channel_dialogs.h"

#include <QString>

class QWidget;

namespace orvo {

class StandInDialogCard;

// The settings of one sub-channel, titled with its quoted name and "频道设置". Until the
// sub-channel settings are built only its delete entry works: it asks, deletes the sub-channel,
// closes, runs `onDeleted` with the sub-channel to open next and confirms with "频道删除成功".
class GroupChannelSettingsDialog {
public:
    static StandInDialogCard* open(QWidget* context, const QString& channelId,
                                     const QString& channelSonName, const QString& channelSonId,
                                     ChannelDeletedAction onDeleted);
};

} // namespace orvo
