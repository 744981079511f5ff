#pragma once

// Plain C++ on purpose: the Windows implementation (Toolhelp snapshot, process times) is built
// without Qt, so only standard types cross this boundary. Texts are UTF-8.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvo::os {

// The functions the enumeration needs cannot be bound (a system library or entry point is
// missing). Implementations derive their own load and lookup errors from it; the process service
// reports it and answers an empty list.
class ProcessApiUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One process as the operating system reports it.
struct RawProcess {
    std::uint32_t pid = 0;
    // The executable's file name ("javaw.exe", "firefox-esr").
    std::string name;
    // The executable's full path; empty when the process may not be inspected.
    std::string path;
    // Creation time in milliseconds since 1970-01-01 UTC; none when the process cannot be opened.
    std::optional<std::int64_t> startTimeMsUtc;
    // The user the process runs as (Linux: its real user id); none where the system does not say.
    std::optional<std::uint32_t> owner;
};

// A snapshot of the running processes.
class ProcessEnumerator {
public:
    virtual ~ProcessEnumerator() = default;
    // All processes in the order the system lists them. An empty list when no snapshot can be
    // taken; throws ProcessApiUnavailable when the system functions cannot be bound.
    virtual std::vector<RawProcess> snapshot() = 0;
};

} // namespace orvo::os
