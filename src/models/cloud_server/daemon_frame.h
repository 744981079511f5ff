#pragma once

#include "foundation/json.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace orvo {

class CloudServer;

// One frame of a game server's daemon connection, {"event": name, "args": list}, and what an
// event of an authenticated connection does to the server's record. Socket-free: the connection
// decodes, applies, and acts on the effect.
//
// The frames are outside input. `secrets` are the daemon tokens the connection has used: no
// diagnostic line or console line built here ever shows one of them.
struct DaemonFrame {
    // What the connection does after the record changed.
    enum class Effect {
        None,
        Notify,       // the record changed where pages can see it
        RefreshToken, // the daemon asks for a renewed token on the same connection
    };

    QString event; // empty when the frame names none
    Json args;     // as sent

    // A text frame holding a JSON object; otherwise none and one diagnostic line.
    static std::optional<DaemonFrame> decode(const QString& message, const QStringList& secrets);
    // "event" first, "args" second.
    static QString encode(const QString& event, Json args);

    // Changes `record` as the event says. A malformed event changes what it reached before its
    // fault, writes one diagnostic line and gives Effect::None.
    Effect applyTo(CloudServer& record, const QStringList& secrets) const;

    // `text` with every secret replaced by "***".
    static QString redacted(QString text, const QStringList& secrets);
};

} // namespace orvo
