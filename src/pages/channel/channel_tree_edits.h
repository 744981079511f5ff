#pragma once

#include "models/channel/channel.h"

#include <QString>
#include <optional>

// The changes the channel page makes to its copy of a server. Each answers a new server record
// (the old one stays as it was); a sub-channel or group that is not there changes nothing.
namespace orvo::channel_tree {

// The first sub-channel with `channelSonId`, searching the groups in order; null when none.
const ChannelSon* findSon(const Channel& channel, const QString& channelSonId);
const ChannelGroup* findGroup(const Channel& channel, const QString& groupId);

// The sub-channel's `lastMessage` set to `text`.
Channel withLastMessage(Channel channel, const QString& channelSonId, const QString& text);
// The sub-channel's own unread count set to 0.
Channel withSonRead(Channel channel, const QString& channelSonId);
// Every sub-channel of the group set to 0 unread.
Channel withGroupRead(Channel channel, const QString& groupId);
// The server's do-not-disturb flag; muting also sets its count and every sub-channel's to 0
// (their own flags stay).
Channel withServerMuted(Channel channel, bool muted);
// One sub-channel's own flag; muting also sets its count to 0.
Channel withSonMuted(Channel channel, const QString& channelSonId, bool muted);

// The group at `from` taken out and put in at `to` (an index into the list after the removal).
// Indexes out of range change nothing.
Channel withGroupMoved(Channel channel, int from, int to);
// The sub-channel at `fromItem` of group `fromGroup` taken out and put in at `toItem` of group
// `toGroup` (the same or another; indexes after the removal). The moved record keeps its own
// `groupId`: the list it sits in says where it is.
Channel withSonMoved(Channel channel, int fromItem, int fromGroup, int toItem, int toGroup);

// The do-not-disturb flag the page shows: without a sub-channel the server's, with one that
// sub-channel's own (the server's never counts for it); false for none or an unknown id.
bool isMuted(const std::optional<Channel>& channel, const std::optional<QString>& channelSonId);

} // namespace orvo::channel_tree
