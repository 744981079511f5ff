#include "os/windows/windows_tray_hover_probe.h"

namespace orvo::win {

WindowsTrayHoverProbe::WindowsTrayHoverProbe(Bound<TrayHover> hover) : hover_(std::move(hover)) {}

bool WindowsTrayHoverProbe::supported() const {
    return static_cast<bool>(hover_);
}

bool WindowsTrayHoverProbe::pointerInside(const os::ScreenRect& icon) {
    if (!hover_) {
        return false;
    }
    hover_->poll(ScreenRect{icon.x, icon.y, icon.width, icon.height});
    return hover_->hovering();
}

} // namespace orvo::win
