#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>

class QWidget;

namespace orvo {

// The one join by invitation code, link or server id that every screen runs: join, reload the
// joined servers, then go to the joined server at its default sub-channel.
class ChannelJoinFlow {
public:
    // Asked after each step: false when the screen that started the join has gone, so nothing
    // further happens (the join itself stays done on the server).
    using StillValid = std::function<bool()>;

    // Completes with true when it went to the server. A refused join raises the API client's
    // error unchanged (its toast already shown), an answer that is no join record a JsonError.
    // A failed reload is only logged: the user has joined and still goes to the server. Work that
    // outlives the sign-in it started in stops there.
    static QCoro::Task<bool> run(QString code, QWidget* context, StillValid stillValid = {});
};

} // namespace orvo
