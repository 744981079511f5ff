#pragma once

#include "os/elevation.h"
#include "os/windows/bound.h"
#include "os/windows/elevated_relaunch.h"
#include "os/windows/elevation_check.h"

namespace orvo::win {

// Elevation of the OS layer: the token check of ElevationCheck and the shell start of
// ElevatedRelaunch. While their functions cannot be bound the process counts as not elevated and
// cannot be started again.
class WindowsElevation final : public os::Elevation {
public:
    explicit WindowsElevation(Bound<ElevationCheck> check = {}, Bound<ElevatedRelaunch> relaunch = {});

    os::ElevationState isElevated() const override;
    bool relaunchElevated(const std::vector<std::wstring>& arguments) override;

private:
    Bound<ElevationCheck> check_;
    Bound<ElevatedRelaunch> relaunch_;
};

} // namespace orvo::win
