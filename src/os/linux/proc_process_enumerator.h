#pragma once

#include "os/process_enumerator.h"

#include <string>

namespace orvo::os {

// Reads the process list from procfs: every numeric folder is a process; the executable comes from
// the "exe" link (readable for the user's own processes), else from the command line, else from
// "comm"; the start time is the boot time ("btime" of "stat") plus the start tick of "<pid>/stat";
// the owner is the real user id of "<pid>/status".
class ProcProcessEnumerator final : public ProcessEnumerator {
public:
    // `procRoot` is "/proc" outside tests.
    explicit ProcProcessEnumerator(std::string procRoot = "/proc");
    std::vector<RawProcess> snapshot() override;

private:
    std::string m_root;
};

} // namespace orvo::os
