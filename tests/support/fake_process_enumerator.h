#pragma once

#include "os/process_enumerator.h"

#include <stdexcept>
#include <thread>
#include <vector>

namespace orvo::test {

// A process snapshot that tests write by hand; it can also fail like a missing system binding.
class FakeProcessEnumerator final : public os::ProcessEnumerator {
public:
    enum class Failure { None, Unavailable, Other };

    std::vector<os::RawProcess> processes;
    Failure failure = Failure::None;
    int snapshots = 0;
    std::thread::id lastThread; // the thread of the last snapshot

    std::vector<os::RawProcess> snapshot() override {
        ++snapshots;
        lastThread = std::this_thread::get_id();
        if (failure == Failure::Unavailable)
            throw os::ProcessApiUnavailable("Failed to load psapi.dll: not found");
        if (failure == Failure::Other)
            throw std::runtime_error("Failed to lookup function Process32FirstW in kernel32.dll");
        return processes;
    }
};

} // namespace orvo::test
