#pragma once

#include "foundation/json.h"

#include <QString>
#include <optional>

namespace orvo {

// One notice of the game centre's notice panel. `content` is HTML for a "textarea" notice and an
// address for a "link" notice; other types do nothing when clicked.
struct GameNotice {
    QString id;
    std::optional<QString> createTime;
    std::optional<QString> createUser;
    std::optional<QString> updateTime;
    std::optional<QString> updateUser;
    std::optional<QString> deletedAt;
    QString title;
    QString content;
    QString type;
    qint64 sort = 0; // kept, not used for ordering

    // Every key may be absent or null (empty texts, none, 0); a present key of the wrong kind
    // fails. "sort" is read leniently like the counts of a game.
    static GameNotice fromJson(const Json& j);
    Json toJson() const;

    bool operator==(const GameNotice&) const = default;
};

} // namespace orvo
