#pragma once

// Plain C++ on purpose: the Windows implementation asks Win32 for the folder and is built without Qt.

#include <string>

namespace orvo::os {

// Where the system's own programs (tasklist, taskkill, netsh, netstat, ping) live. Child processes
// of these names start only from here, never through the search path or the working folder, where
// an ordinary user could plant a program of the same name for an elevated client to run.
class SystemFolder {
public:
    virtual ~SystemFolder() = default;
    // The full path of the system program `name` (a bare name such as "tasklist"), or empty when
    // this system has no such folder or the name is no bare program name.
    virtual std::wstring programPath(const std::wstring& name) const = 0;
};

} // namespace orvo::os
