#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo::dev {

// When the development node gives a room's network an address of the virtual LAN: soon after the
// join, only once the client has switched the node to TCP relay, or never (the join then fails
// after its time windows).
enum class DevNodeAssign { Soon, AfterTcpRelay, Never };

// The node record of a room as the backend hands it out: a short planet, and a local.conf whose
// settings hold a port free on this machine and whose "devNode" object tells the development node
// how to behave ("assign", and "ownerPeer", the room owner's node address, listed as a direct peer).
Json devNodeRecord(const QString& nwid, DevNodeAssign assign, const QString& ownerPeer);

// A port on 127.0.0.1 that nobody listens on at this moment; 9993 when none can be found.
int freeNodePort();

} // namespace orvo::dev
