#pragma once

#include "foundation/json.h"

#include <QList>
#include <QString>

namespace orvo {

// The layout a new server is created from: named groups of text and voice sub-channels. Every
// key is required; a missing key, a value of another kind or a list element that is no object
// fails the whole read.
struct ChannelTemplateSon {
    QString id;
    QString templateGroupId;
    QString name;
    QString type; // "text"; anything else is shown as a voice sub-channel

    static ChannelTemplateSon fromJson(const Json& j);
    Json toJson() const;
};

struct ChannelTemplateGroup {
    QString id;
    QString templateId;
    QString name;
    QList<ChannelTemplateSon> channelTemplateSons;

    static ChannelTemplateGroup fromJson(const Json& j);
    Json toJson() const;
};

struct ChannelTemplate {
    QString id; // sent as "channelTemplateId" when a server is created from it
    QString name;
    QString icon;
    QList<ChannelTemplateGroup> channelTemplateGroups;

    static ChannelTemplate fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
