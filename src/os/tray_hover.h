#pragma once

// Plain C++ on purpose: the Windows implementation compares the cursor position with the tray
// icon's rectangle and is built without Qt.

namespace orvo::os {

// A rectangle in screen coordinates (physical pixels as the system reports them).
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

// Tells whether the pointer rests on the tray icon. Qt's tray icon reports clicks only; hovering
// it is detected by polling this probe.
class TrayHoverProbe {
public:
    virtual ~TrayHoverProbe() = default;
    // False where the platform has no hover notion for tray icons; the tray then never polls.
    virtual bool supported() const = 0;
    // Whether the pointer is inside `icon` right now; false for an empty rectangle.
    virtual bool pointerInside(const ScreenRect& icon) = 0;
};

} // namespace orvo::os
