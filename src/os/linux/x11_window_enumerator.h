#pragma once

#include "os/window_enumerator.h"

#include <string>

namespace orvo::os {

// Top-level windows of an X11 desktop through the window manager's EWMH client list
// ("_NET_CLIENT_LIST" on the root window), each with "_NET_WM_PID" and "_NET_WM_NAME" (or the
// older "WM_NAME"). No display, or a window manager without that list, gives no windows.
class X11WindowEnumerator final : public WindowEnumerator {
public:
    // `displayName` empty: the one named by DISPLAY; with DISPLAY unset there are no windows.
    explicit X11WindowEnumerator(std::string displayName = {});
    std::vector<TopLevelWindow> topLevelWindows() override;

private:
    std::string m_display;
};

} // namespace orvo::os
