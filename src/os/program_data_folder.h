#pragma once

// Plain C++ on purpose: the Windows implementation asks the shell for the known folder without Qt.

#include <string>

namespace orvo::os {

// The machine-wide folder for program data (on Windows the known folder "ProgramData", wherever
// the system keeps it), under which the network node keeps its data.
class ProgramDataFolder {
public:
    virtual ~ProgramDataFolder() = default;
    // The folder's absolute path; it exists when the answer is not empty.
    virtual std::wstring path() const = 0;
};

} // namespace orvo::os
