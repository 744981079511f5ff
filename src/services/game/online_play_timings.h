#pragma once

#include <chrono>

namespace orvo {

// Every wait of online play, in one place so that tests shorten them and never wait for real.
// The defaults are the product's values.
struct OnlinePlayTimings {
    // The started node must write its ready phrase within this.
    std::chrono::milliseconds nodeReady{30000};
    // Each request to the node's local API (no byte moving for this long ends it).
    std::chrono::milliseconds localRequest{10000};
    // A fresh node may still list networks it is about to drop: they are listed again after this.
    std::chrono::milliseconds secondListing{10000};
    // The pause after an old node is killed, so its adapter and port are free again.
    std::chrono::milliseconds afterKill{2000};
    // The node program's helper calls; past these they are ended and count as failed.
    std::chrono::milliseconds tokenCommand{30000};
    std::chrono::milliseconds adapterRemoval{60000};

    // The owner's machine is pinged this often, during the join and while in the room.
    std::chrono::milliseconds ownerPing{5000};
    // The first answer of the owner's machine must come within this.
    std::chrono::milliseconds ownerConnectLimit{180000};
    // The first window for an address on the virtual LAN, and each window after it.
    std::chrono::milliseconds firstAddressWindow{30000};
    std::chrono::milliseconds laterAddressWindow{60000};
    // The node's networks are listed again this long after a listing without an address.
    std::chrono::milliseconds addressPoll{1000};
    // An old broadcast forwarder is ended this long before the new one starts.
    std::chrono::milliseconds beforeForwarder{1000};
    // The failure dialog opens this long after the progress overlay closed.
    std::chrono::milliseconds beforeFailureDialog{300};
};

} // namespace orvo
