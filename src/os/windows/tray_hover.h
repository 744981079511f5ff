#pragma once

#include <memory>
#include <optional>

namespace orvo::win {

// A rectangle on the screen in physical pixels (what Windows reports for the tray icon and cursor).
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // Left and top edges inside, right and bottom outside; an empty rectangle holds no point.
    bool contains(int px, int py) const {
        return width > 0 && height > 0 && px >= x && py >= y && px - x < width && py - y < height;
    }
};

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

// The tray icon reports no hovering of its own: polled with the icon's geometry, this tells when
// the cursor enters and leaves it.
class TrayHover {
public:
    enum class Change { None, Entered, Left };

    // Throws BindingError.
    TrayHover();
    ~TrayHover();

    // The cursor against the icon, as Windows reports it now. A cursor that cannot be read (a secure
    // desktop is shown) counts as outside.
    Change poll(const ScreenRect& icon);
    // The same for a given cursor position (nothing = unknown, outside).
    Change update(const ScreenRect& icon, std::optional<ScreenPoint> cursor);

    bool hovering() const { return hovering_; }
    std::optional<ScreenPoint> cursorPosition() const;

private:
    struct Api;
    std::unique_ptr<Api> api_;
    bool hovering_ = false;
};

} // namespace orvo::win
