#pragma once

#include "foundation/router/route.h"

#include <memory>
#include <vector>

namespace orvo {

class AppContext;

// The active friend tab of a path: "online", "all", "request", "blacklist" or "add".
QString _getTabFromPath(const QString& path);
// The game-hall category of a path: "hot-game", or the segment after "/games/".
QString _getCategoryFromPath(const QString& path);

// The client's route table: every location and the page it shows.
std::vector<Route> appRoutes();

// A router over the table with the auth guard (or `guard` in its place), the redirect limit of 5
// and "/" as its first location.
std::unique_ptr<Router> createAppRouter();
std::unique_ptr<Router> createAppRouter(Redirect guard);

// Builds the app router, registers it in `context` as the Navigator and installs the route
// observer over the context's CloudServerProvider (registering that store first when it is
// missing). A router registered already is returned as it is.
Router& installAppRouter(AppContext& context);
// The router registered in the current context.
Router& appRouter();

} // namespace orvo
