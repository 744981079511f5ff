#pragma once

namespace orvo::dev {

class DevBackend;

// One function per area; each keeps its own in-memory state alive in its handlers.
void registerUserRoutes(DevBackend& backend);
void registerFileRoutes(DevBackend& backend);
void registerSysRoutes(DevBackend& backend);
void registerAccountRoutes(DevBackend& backend);
void registerPushRoutes(DevBackend& backend); // POST /dev/push-demo
// Version check, installer download ("--update-available") and the activity report.
void registerUpdateRoutes(DevBackend& backend);

} // namespace orvo::dev
