#pragma once

#include <QCoro/QCoroTask>

class QWidget;

namespace orvo {

// The hosted-server list of the cloud-server home page. Until the list itself is built, only its
// reload operation exists, and it has nothing to reload: "/cloud-server" fetches the servers
// every time it opens, so a caller that goes there next loses nothing.
class ServerList {
public:
    // Reloads the signed-in user's servers into the server store found through `context`;
    // completes once the list has been replaced or its error recorded.
    static QCoro::Task<> refreshServerList(QWidget* context);
};

} // namespace orvo
