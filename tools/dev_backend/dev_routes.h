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
// Joined servers with unread counts and mute states, marking read, muting, joining by code
// ("OVDEMO" joins a third server).
void registerChannelRoutes(DevBackend& backend);
// The game centre's catalogue: six classes, a dozen hot games (game "1" among them), search by
// title or class, notices and four recently played games; GET "/dev/notice/<name>" is the page
// of the "link" notice.
void registerGameRoutes(DevBackend& backend);
// GET "/dev/media/<kind>/<name>": the demo pictures (demo_media.h).
void registerMediaRoutes(DevBackend& backend);

} // namespace orvo::dev
