#pragma once

#include <QCoro/QCoroTask>

namespace orvo {

// What code outside the games area may ask of online play. The online-play service implements it
// and registers it in AppContext.
class OnlinePlayControl {
public:
    virtual ~OnlinePlayControl() = default;
    // Leaves the current game room and its virtual network.
    virtual QCoro::Task<> dispose() = 0;
};

} // namespace orvo
