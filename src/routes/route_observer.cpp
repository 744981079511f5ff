#include "routes/route_observer.h"

#include "foundation/router/router.h"
#include "providers/cloud_server_provider.h"

#include <QPointer>
#include <QTimer>
#include <memory>

namespace orvo {

void setupRouteObserver(Router& router, CloudServerProvider& provider) {
    static const QString prefix = QStringLiteral("/cloud-server");
    auto previous = std::make_shared<QString>();
    QPointer<Router> source(&router);
    QObject::connect(&router, &Router::locationChanged, &provider, [previous, source, store = &provider] {
        if (!source)
            return;
        const QString path = source->currentPath();
        if (previous->startsWith(prefix) && !path.startsWith(prefix)) {
            QTimer::singleShot(0, store, [store] {
                store->disconnectAll();
                store->resetServers();
            });
        }
        *previous = path;
    });
}

} // namespace orvo
