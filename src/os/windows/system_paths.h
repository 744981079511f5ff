#pragma once

#include <string>

namespace orvo::win {

// The full path of the running executable, from the module itself (long paths included); empty when
// Windows cannot tell. Never the command line's first word or the working folder.
std::wstring currentExecutablePath();

// The folder of the system's own programs as Windows reports it (GetSystemDirectoryW): not
// %SystemRoot%, which any user can set in the environment that an elevated client inherits. Empty
// when Windows cannot tell.
std::wstring systemDirectory();

// The system program `name` ("tasklist" or "tasklist.exe") in the system folder; empty when the
// folder is unknown or `name` is no bare file name (a folder, a drive, "." or ".." in it).
std::wstring systemProgramPath(const std::wstring& name);

} // namespace orvo::win
