#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo::win {

class WindowList;

// One running process.
struct ProcessEntry {
    std::uint32_t pid = 0;
    std::string name;                      // executable file name as the snapshot reports it, UTF-8
    std::vector<std::string> windowTitles; // shown titles of its top-level windows, each once
    // Creation time in milliseconds since 1970-01-01 UTC; nothing when the process could not be
    // opened (system processes, or elevated ones while the client is not elevated).
    std::optional<std::int64_t> startTimeMsecs;
};

// A Toolhelp snapshot of all processes with their creation times and window titles.
class ProcessSnapshot {
public:
    // Throws BindingError.
    ProcessSnapshot();
    ~ProcessSnapshot();

    // All processes in snapshot order; empty when Windows gives no snapshot.
    std::vector<ProcessEntry> take() const;

    // A FILETIME count (100 ns since 1601-01-01 UTC) as milliseconds since 1970-01-01 UTC.
    static std::int64_t fileTimeToMsecsSinceEpoch(std::uint64_t fileTime);

private:
    struct Api;
    std::unique_ptr<Api> api_;
    std::unique_ptr<WindowList> windows_;
};

} // namespace orvo::win
