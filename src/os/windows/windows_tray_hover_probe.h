#pragma once

#include "os/tray_hover.h"
#include "os/windows/bound.h"
#include "os/windows/tray_hover.h"

namespace orvo::win {

// The cursor against the tray icon's rectangle, read through TrayHover at each poll. Unsupported
// while GetCursorPos cannot be bound, so the tray never polls.
class WindowsTrayHoverProbe final : public os::TrayHoverProbe {
public:
    explicit WindowsTrayHoverProbe(Bound<TrayHover> hover = {});
    bool supported() const override;
    bool pointerInside(const os::ScreenRect& icon) override;

private:
    Bound<TrayHover> hover_;
};

} // namespace orvo::win
