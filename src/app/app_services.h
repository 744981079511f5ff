#pragma once

#include <QCoro/QCoroTask>

namespace orvo {

class AppContext;
class MainWindow;

// The composition of the services that live beside the window: the per-user session steps, the
// push connection, the local database, the loopback endpoint, the tray and its messages, the
// theme and the change notifiers. `provideAppServices` registers them (nothing starts yet);
// `startAppServices` runs the start-up steps after the first frame, each guarded so that one
// failing step (a taken loopback port, no tray, a broken database) never stops the start.
void provideAppServices(AppContext& context);
QCoro::Task<> startAppServices(AppContext& context, MainWindow& window);

} // namespace orvo
