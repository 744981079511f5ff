#pragma once

#include "foundation/json.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace orvo {

// The software template of a server.
struct EggInfo {
    qint64 id = 0; // 18 selects the dedicated game-settings editor
    QString name;
    // Runtime images the server may switch between, label to image name, in the sent order.
    std::optional<QList<QPair<QString, QString>>> dockerImages;
    std::optional<QString> modType; // "steam" offers the workshop

    // "dockerImages" arrives as a text holding a JSON object; any other present value, or a text
    // that holds no object, raises JsonError naming the key.
    static EggInfo fromJson(const Json& j);
    // "dockerImages" is written as an object.
    Json toJson() const;
};

} // namespace orvo
