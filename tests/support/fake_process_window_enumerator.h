#pragma once

#include "os/window_enumerator.h"

#include <stdexcept>
#include <vector>

namespace orvo::test {

// Top-level windows that tests write by hand; the enumeration can fail either way.
class FakeProcessWindowEnumerator final : public os::WindowEnumerator {
public:
    enum class Failure { None, Unavailable, EnumerationFailed };

    std::vector<os::TopLevelWindow> windows;
    Failure failure = Failure::None;
    int enumerations = 0;

    std::vector<os::TopLevelWindow> topLevelWindows() override {
        ++enumerations;
        if (failure == Failure::Unavailable)
            throw os::ProcessApiUnavailable("Failed to load user32.dll: not found");
        if (failure == Failure::EnumerationFailed)
            throw std::runtime_error("EnumWindows failed");
        return windows;
    }
};

} // namespace orvo::test
