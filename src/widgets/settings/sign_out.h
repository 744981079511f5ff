#pragma once

#include <QCoro/QCoroTask>

namespace orvo {

// Signing out from the menu's user popup or the settings overlay: tells the backend, ends the
// session locally, then goes to "/login". When the backend refuses or cannot be reached the
// request's failure propagates and the user stays signed in (the API client has shown its toast).
QCoro::Task<> signOutWithServer();

} // namespace orvo
