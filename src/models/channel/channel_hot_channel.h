#pragma once

#include "foundation/json.h"
#include "models/channel/channel_badge.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvo {

// One server the service recommends, as the recommended servers page shows it.
struct ChannelHotChannel {
    QString channelId;
    QString name;
    std::optional<QString> icon;
    std::optional<QString> background;
    std::optional<qint64> level;
    std::optional<QString> defaultChannel;
    // Preset colour texts of the card's body; none when the server sets none.
    std::optional<QStringList> backgroundColor;
    std::optional<QString> backgroundFontColor;
    std::optional<QString> inviteId;
    std::optional<QString> tag;
    // A rich-text document in JSON, or any other text (then shown empty).
    std::optional<QString> introduce;
    std::optional<QList<ChannelBadge>> channelBadges;
    std::optional<qint64> channelUserNum;
    std::optional<qint64> channelOnlineUserNum;

    // "channelId" and "name" are required; "backgroundColor" may be a list or one text of
    // comma-separated colours, anything else reads as none.
    static ChannelHotChannel fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
