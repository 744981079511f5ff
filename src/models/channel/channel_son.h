#pragma once

#include "foundation/json.h"

#include <QString>
#include <optional>

namespace orvo::channel {

// The detail of one sub-channel, as the text channel page opens it. Not the tree's
// orvo::ChannelSon (models/channel/channel.h): this one says whether the user belongs to the
// server and which invitation joins it.
struct ChannelSon {
    QString id;
    QString name;
    QString type; // "text" or "voice"
    std::optional<QString> description;
    bool isExist = false; // the user is a member of the sub-channel's server
    QString inviteId;     // joins the server when he is not

    // Requires "id", "channelId", "groupId", "name", "type", "maxNum" (an integer),
    // "channelName", "defaultWelcomeChannel", "isExist" (a truth value) and "inviteId";
    // "description" is optional.
    static ChannelSon fromJson(const Json& j);
};

} // namespace orvo::channel
