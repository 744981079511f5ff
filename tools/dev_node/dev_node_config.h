#pragma once

#include <QString>
#include <optional>

namespace orvo::dev {

// What the development node reads from its data folder's local.conf: the port of its local API,
// the relay choice, and the "devNode" object that the development backend seeds into a room's
// node record.
struct DevNodeConfig {
    enum class Assign { Soon, AfterTcpRelay, Never };

    int primaryPort = 0;
    bool forceTcpRelay = false;
    Assign assign = Assign::Soon;
    QString ownerPeer; // the room owner's node address; empty: none

    // Whether the room's network gets an address of the virtual LAN with this configuration.
    bool assignsAddress() const;

    // Raises std::runtime_error naming what is wrong.
    static DevNodeConfig read(const QString& localConfPath);
};

} // namespace orvo::dev
