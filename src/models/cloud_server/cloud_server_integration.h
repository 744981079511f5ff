#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// The full details of one integration package, as a server's package carries them. The read is
// lenient: a missing, null or mistyped text is "", a missing count 0.
struct CloudServerIntegration {
    QString id;
    QString integrationName;
    QString introduction;
    QString gameVersion;
    QString core;
    QString dockerImage;
    QString clientUrl; // where players download the matching game client; another user's text
    QString serverUrl;
    QString isTest;
    qint64 like = 0;
    qint64 step = 0;
    QString nickname;
    QString nicknameCode;
    QString headPortrait;

    static CloudServerIntegration fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
