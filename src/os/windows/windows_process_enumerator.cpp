#include "os/windows/windows_process_enumerator.h"

namespace orvo::win {

WindowsProcessEnumerator::WindowsProcessEnumerator(Bound<ProcessSnapshot> snapshot)
    : snapshot_(std::move(snapshot)) {}

std::vector<os::RawProcess> WindowsProcessEnumerator::snapshot() {
    if (!snapshot_) {
        throw os::ProcessApiUnavailable(snapshot_.reason());
    }
    std::vector<os::RawProcess> out;
    for (ProcessEntry& entry : snapshot_->take()) {
        os::RawProcess process;
        process.pid = entry.pid;
        process.name = std::move(entry.name);
        process.startTimeMsUtc = entry.startTimeMsecs;
        out.push_back(std::move(process));
    }
    return out;
}

} // namespace orvo::win
