#pragma once

#include "foundation/json.h"

#include <QByteArray>
#include <optional>

namespace orvo {

// The backend's description of a room's network node, checked before any of it is written: the
// bytes of the planet file and, when the record has one, the node's local configuration with the
// client's relay choice applied. A record that does not pass raises a ClientError with the text
// the user is shown.
class NodeRecord {
public:
    // The most bytes a planet may have: real ones are a few hundred.
    static constexpr qsizetype kMaxPlanetBytes = 1024 * 1024;

    // `record` null means there is none.
    static NodeRecord check(const Json& record, bool forceTcpRelay);

    const QByteArray& planet() const { return m_planet; }
    // The configuration to write as local.conf; none when the record has no "localConf".
    const std::optional<Json>& localConf() const { return m_localConf; }
    // Its "settings"' "primaryPort" (1 … 65535); only with a configuration.
    int primaryPort() const;
    void setPrimaryPort(int port);

private:
    QByteArray m_planet;
    std::optional<Json> m_localConf;
};

} // namespace orvo
