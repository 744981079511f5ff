#pragma once

#include "foundation/json.h"
#include "models/channel/channel_son_group_permissions.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <functional>

namespace orvo {

class ApiService;

// What tells the sub-channel override editor from the group one: its texts, the level's API
// client for loading and saving, the kind of its picker, and whether a choice is written to the
// diagnostics.
struct PermissionOverrideLevel {
    using Load = std::function<QCoro::Task<QList<ChannelSonGroupPermissionsModel>>(ApiService&, QString id)>;
    using Save = std::function<QCoro::Task<>(ApiService&, QString id, Json body)>;

    QString title;
    QString subtitle;
    QString pickerKind;
    bool logsChoice = false;
    Load load;
    Save save;

    static PermissionOverrideLevel channelSon();
    static PermissionOverrideLevel group();
};

} // namespace orvo
