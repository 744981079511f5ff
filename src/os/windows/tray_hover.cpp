#include "os/windows/tray_hover.h"

#include "os/windows/system_library.h"

#include <windows.h>

namespace orvo::win {

struct TrayHover::Api {
    SystemLibrary user32{"user32.dll"};
    ORVO_WIN_BIND(user32, GetCursorPos);
};

TrayHover::TrayHover() : api_(std::make_unique<Api>()) {}

TrayHover::~TrayHover() = default;

std::optional<ScreenPoint> TrayHover::cursorPosition() const {
    POINT point{};
    if (!api_->GetCursorPos(&point)) {
        return std::nullopt;
    }
    return ScreenPoint{static_cast<int>(point.x), static_cast<int>(point.y)};
}

TrayHover::Change TrayHover::poll(const ScreenRect& icon) {
    return update(icon, cursorPosition());
}

TrayHover::Change TrayHover::update(const ScreenRect& icon, std::optional<ScreenPoint> cursor) {
    const bool inside = cursor && icon.contains(cursor->x, cursor->y);
    if (inside == hovering_) {
        return Change::None;
    }
    hovering_ = inside;
    return inside ? Change::Entered : Change::Left;
}

} // namespace orvo::win
