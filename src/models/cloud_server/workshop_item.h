#pragma once

#include "foundation/json.h"

#include <QList>
#include <QString>

namespace orvo {

// The parts of a workshop item, each read strictly: every key is required, of its own kind.
struct WorkshopTag {
    QString tag;
    QString displayName;

    static WorkshopTag fromJson(const Json& j);
    Json toJson() const;
};

struct WorkshopVoteData {
    double score = 0; // from 0 to 1
    qint64 votesUp = 0;
    qint64 votesDown = 0;

    static WorkshopVoteData fromJson(const Json& j);
    Json toJson() const;
};

struct WorkshopSteamUser {
    QString steamid;
    QString avatarfull;
    QString personaname;

    static WorkshopSteamUser fromJson(const Json& j);
    Json toJson() const;
};

// One mod of a server's workshop. Every key but "installed" (false when absent or null) is
// required; a missing key or another kind raises JsonError naming it. Titles, descriptions,
// authors and tags come from third parties and are shown as plain text.
struct WorkshopItem {
    QString publishedfileid;
    QString previewUrl;
    QString title;
    QString fileDescription; // BBCode
    QList<WorkshopTag> tags;
    WorkshopVoteData voteData;
    QString fileSize; // decimal digits
    WorkshopSteamUser steamUser;
    bool installed = false;

    static WorkshopItem fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
