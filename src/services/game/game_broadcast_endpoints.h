#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

namespace orvo {

// How one game announces a LAN world: the port and the multicast group it sends to.
struct GameBroadcastConfig {
    quint16 port = 0;
    QString group;
};

// Where the LAN broadcast relay listens and forwards, and what the room's virtual LAN looks like.
// The product uses `standard()`; tests put unicast 127.0.0.1 stand-ins in its place.
struct GameBroadcastEndpoints {
    // The games whose announcements are relayed, by lower-case game id; the relay listens at the
    // row's port and group.
    QHash<QString, GameBroadcastConfig> games;
    QString listenAddress;
    // Where each announcement is copied to: the virtual LAN's broadcast address.
    QString forwardAddress;
    quint16 forwardPort = 0;
    // Every address of the virtual LAN begins with it.
    QString virtualLanPrefix;

    // Game "1" announces to 224.0.2.60 port 4445; the relay listens on all IPv4 addresses and
    // copies to 10.1.53.255 port 4445, the virtual LAN being 10.1.53.x.
    static GameBroadcastEndpoints standard();
};

} // namespace orvo
