#pragma once

#include "foundation/json.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace orvo {

// What another user is busy with, as the backend reports it in a profile: a game or a music
// player, with how long it has lasted.
struct Process {
    QDateTime startTime;
    std::optional<QString> remark;
    QString processIcon;
    QString processDesc;
    QString processType; // "game", "music", …
    qint64 timeLeft = 0; // milliseconds

    static Process fromJson(const Json& j);
    Json toJson() const;
    QString toString() const;
};

} // namespace orvo
