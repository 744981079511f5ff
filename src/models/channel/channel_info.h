#pragma once

#include "foundation/json.h"
#include "models/channel/channel_badge.h"
#include "models/channel/color_preset.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvo {

// A server as its settings pages see it.
struct ChannelInfo {
    QString name;
    std::optional<QString> icon;
    std::optional<QString> inviteId; // shown and copied in the settings
    std::optional<QString> iconPreview;
    std::optional<QString> background;
    std::optional<QString> backgroundPreview;
    std::optional<QString> introduce;
    std::optional<QString> backgroundColorId; // id of the chosen ColorPreset
    std::optional<QStringList> backgroundColor;
    std::optional<QString> backgroundFontColor;
    bool isPublic = false;
    QString defaultChannel;        // "" when the server names none
    QString defaultWelcomeChannel; // "" when the server names none
    std::optional<QString> defaultNotice;
    // Kept as they came; badges() reads them.
    std::optional<QList<Json>> channelBadges;
    std::optional<qint64> level;
    QList<ColorPreset> colorPresets;
    QDateTime createTime;

    // "name", "isPublic" and "colorPresets" are required. "defaultChannel" and
    // "defaultWelcomeChannel" are read as text whatever kind they arrive as; "createTime" is an
    // ISO-8601 text, and `now` when missing or null.
    static ChannelInfo fromJson(const Json& j, const QDateTime& now);
    static ChannelInfo fromJson(const Json& j) { return fromJson(j, QDateTime::currentDateTime()); }
    // The eighteen keys in order, "createTime" as ISO-8601 text, badges as held.
    Json toJson() const;

    // The held badges read one by one; one that cannot be read fails with JsonError.
    QList<ChannelBadge> badges() const;
};

} // namespace orvo
