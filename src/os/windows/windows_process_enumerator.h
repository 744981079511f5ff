#pragma once

#include "os/process_enumerator.h"
#include "os/windows/bound.h"
#include "os/windows/process_snapshot.h"

namespace orvo::win {

// The process list of the OS layer from a Toolhelp snapshot (ProcessSnapshot). Windows reports no
// executable paths there, so `path` stays empty. Throws ProcessApiUnavailable with the binding's
// reason while the snapshot functions cannot be bound.
class WindowsProcessEnumerator final : public os::ProcessEnumerator {
public:
    explicit WindowsProcessEnumerator(Bound<ProcessSnapshot> snapshot = {});
    std::vector<os::RawProcess> snapshot() override;

private:
    Bound<ProcessSnapshot> snapshot_;
};

} // namespace orvo::win
