#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace orvo {

// What code outside the games area may ask of online play. The online-play service implements it
// and registers it in AppContext.
class OnlinePlayControl {
public:
    virtual ~OnlinePlayControl() = default;
    // Leaves the current game room and its virtual network.
    virtual QCoro::Task<> dispose() = 0;
    // Joins the room's virtual network behind the game loading page; false when the join did not
    // come about (the service has shown why).
    virtual QCoro::Task<bool> initialize(QString roomId, QString node, QString nwid, QString password) = 0;
};

} // namespace orvo
