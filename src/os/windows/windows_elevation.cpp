#include "os/windows/windows_elevation.h"

namespace orvo::win {

WindowsElevation::WindowsElevation(Bound<ElevationCheck> check, Bound<ElevatedRelaunch> relaunch)
    : check_(std::move(check)), relaunch_(std::move(relaunch)) {}

os::ElevationState WindowsElevation::isElevated() const {
    return check_ && check_->isElevated() ? os::ElevationState::Elevated : os::ElevationState::NotElevated;
}

bool WindowsElevation::relaunchElevated(const std::vector<std::wstring>& arguments) {
    return relaunch_ && relaunch_->relaunch(arguments);
}

} // namespace orvo::win
