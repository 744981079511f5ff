#pragma once

#include "widgets/channel/channel_dialogs.h"

#include <QString>
#include <optional>

class QWidget;

namespace orvo {

class StandInDialogCard;

// The settings of one group, titled with its quoted name and "分组设置". Until the group settings
// are built only its delete entry works: it asks, deletes the group (and its sub-channels), closes,
// runs `onDeleted` with the sub-channel to open next and confirms with "分组删除成功".
class GroupSettingsDialog {
public:
    static StandInDialogCard* open(QWidget* context, const QString& groupId, const QString& groupName,
                                     const QString& channelId, ChannelDeletedAction onDeleted,
                                     const std::optional<QString>& openChannelSonId);
};

} // namespace orvo
