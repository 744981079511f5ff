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
};

} // namespace orvo
