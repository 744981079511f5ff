#pragma once

#include "os/tray_hover.h"

namespace orvo::os {

// Desktops on Linux tell a tray icon about clicks only; there is no hover to report.
class NoTrayHoverProbe final : public TrayHoverProbe {
public:
    bool supported() const override { return false; }
    bool pointerInside(const ScreenRect&) override { return false; }
};

} // namespace orvo::os
