#pragma once

namespace orvo {

class CloudServerProvider;
class Router;

// Releases the hosted-server connections once the user leaves the cloud-server pages: when a
// navigation leaves a path under "/cloud-server" for one outside it, the store's daemon
// connections are closed and its servers dropped on the next turn of the event loop. Stays
// installed while both the router and the store live.
void setupRouteObserver(Router& router, CloudServerProvider& provider);

} // namespace orvo
