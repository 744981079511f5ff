#include "pages/channel/channel_tree_edits.h"

namespace orvo::channel_tree {

namespace {

// Runs `change` on the first sub-channel with that id.
template <class Change> Channel withSon(Channel channel, const QString& channelSonId, Change change) {
    if (!channel.channelGroups)
        return channel;
    for (ChannelGroup& group : *channel.channelGroups)
        for (ChannelSon& son : group.channelSons)
            if (son.id == channelSonId) {
                change(son);
                return channel;
            }
    return channel;
}

bool inRange(int index, qsizetype size) {
    return index >= 0 && index < size;
}

} // namespace

const ChannelSon* findSon(const Channel& channel, const QString& channelSonId) {
    if (!channel.channelGroups)
        return nullptr;
    for (const ChannelGroup& group : *channel.channelGroups)
        for (const ChannelSon& son : group.channelSons)
            if (son.id == channelSonId)
                return &son;
    return nullptr;
}

const ChannelGroup* findGroup(const Channel& channel, const QString& groupId) {
    if (!channel.channelGroups)
        return nullptr;
    for (const ChannelGroup& group : *channel.channelGroups)
        if (group.id == groupId)
            return &group;
    return nullptr;
}

Channel withLastMessage(Channel channel, const QString& channelSonId, const QString& text) {
    return withSon(std::move(channel), channelSonId, [&text](ChannelSon& son) { son.lastMessage = text; });
}

Channel withSonRead(Channel channel, const QString& channelSonId) {
    return withSon(std::move(channel), channelSonId, [](ChannelSon& son) { son.unreadCount = 0; });
}

Channel withGroupRead(Channel channel, const QString& groupId) {
    if (!channel.channelGroups)
        return channel;
    for (ChannelGroup& group : *channel.channelGroups)
        if (group.id == groupId)
            for (ChannelSon& son : group.channelSons)
                son.unreadCount = 0;
    return channel;
}

Channel withServerMuted(Channel channel, bool muted) {
    channel.isMuted = muted;
    if (!muted)
        return channel;
    channel.unreadCount = 0;
    if (channel.channelGroups)
        for (ChannelGroup& group : *channel.channelGroups)
            for (ChannelSon& son : group.channelSons)
                son.unreadCount = 0;
    return channel;
}

Channel withSonMuted(Channel channel, const QString& channelSonId, bool muted) {
    return withSon(std::move(channel), channelSonId, [muted](ChannelSon& son) {
        son.isMuted = muted;
        if (muted)
            son.unreadCount = 0;
    });
}

Channel withGroupMoved(Channel channel, int from, int to) {
    if (!channel.channelGroups)
        return channel;
    QList<ChannelGroup>& groups = *channel.channelGroups;
    if (!inRange(from, groups.size()) || to < 0 || to > groups.size() - 1)
        return channel;
    ChannelGroup moved = groups.takeAt(from);
    groups.insert(to, std::move(moved));
    return channel;
}

Channel withSonMoved(Channel channel, int fromItem, int fromGroup, int toItem, int toGroup) {
    if (!channel.channelGroups)
        return channel;
    QList<ChannelGroup>& groups = *channel.channelGroups;
    if (!inRange(fromGroup, groups.size()) || !inRange(toGroup, groups.size()) ||
        !inRange(fromItem, groups[fromGroup].channelSons.size()))
        return channel;
    const qsizetype room = groups[toGroup].channelSons.size() - (fromGroup == toGroup ? 1 : 0);
    if (toItem < 0 || toItem > room)
        return channel;
    ChannelSon moved = groups[fromGroup].channelSons.takeAt(fromItem);
    groups[toGroup].channelSons.insert(toItem, std::move(moved));
    return channel;
}

bool isMuted(const std::optional<Channel>& channel, const std::optional<QString>& channelSonId) {
    if (!channel)
        return false;
    if (!channelSonId)
        return channel->isMuted.value_or(false);
    const ChannelSon* son = findSon(*channel, *channelSonId);
    return son && son->isMuted.value_or(false);
}

} // namespace orvo::channel_tree
