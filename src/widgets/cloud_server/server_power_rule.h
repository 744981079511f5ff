#pragma once

namespace orvo {

class CloudServer;

// The power buttons a hosted server's card and its management pages show.
enum class PowerButton { Start, Restart, Stop, ForceStop };

// Whether `button` may be pressed: when its command would be sent (the daemon connection is
// authenticated and the running state allows it); force stop while "stopping" always.
bool isPowerButtonEnabled(const CloudServer& server, PowerButton button);

// The server is on its way down: its stop button turns into force stop.
bool isStopping(const CloudServer& server);

} // namespace orvo
