#include "models/tray_message_data.h"

namespace orvo {

QVariantMap TrayMessageData::toMap() const {
    return QVariantMap{
        {QStringLiteral("id"), id},
        {QStringLiteral("type"), type},
        {QStringLiteral("name"), name},
        {QStringLiteral("content"), content},
        {QStringLiteral("avatarUrl"), avatarUrl},
        {QStringLiteral("unreadCount"), unreadCount},
        {QStringLiteral("isMuted"), isMuted},
        {QStringLiteral("channelId"), channelId.value_or(QString())},
        {QStringLiteral("subChannelId"), subChannelId.value_or(QString())},
    };
}

TrayMessageData TrayMessageData::fromMap(const QVariantMap& map) {
    TrayMessageData d;
    d.id = map.value(QStringLiteral("id")).toString();
    d.type = map.value(QStringLiteral("type")).toString();
    d.name = map.value(QStringLiteral("name")).toString();
    d.content = map.value(QStringLiteral("content")).toString();
    d.avatarUrl = map.value(QStringLiteral("avatarUrl")).toString();
    d.unreadCount = map.value(QStringLiteral("unreadCount")).toInt();
    d.isMuted = map.value(QStringLiteral("isMuted")).toBool();
    const QString channel = map.value(QStringLiteral("channelId")).toString();
    const QString sub = map.value(QStringLiteral("subChannelId")).toString();
    if (!channel.isEmpty())
        d.channelId = channel;
    if (!sub.isEmpty())
        d.subChannelId = sub;
    return d;
}

} // namespace orvo
