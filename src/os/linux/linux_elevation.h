#pragma once

#include "os/elevation.h"

namespace orvo::os {

// Nothing the client does on Linux needs administrator rights, and it never asks for them.
class LinuxElevation final : public Elevation {
public:
    ElevationState isElevated() const override { return ElevationState::NotApplicable; }
    bool relaunchElevated(const std::vector<std::wstring>&) override { return false; }
};

} // namespace orvo::os
