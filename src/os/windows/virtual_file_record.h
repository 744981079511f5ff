#pragma once

// Plain C++ and Win32 on purpose: the Qt adapter (qt/windows_virtual_file_drag.h) hands the
// records to Qt's drag data.

#include <cstdint>
#include <string>
#include <vector>

namespace orvo::win {

// The "FileGroupDescriptorW" clipboard record of one virtual file: one FILEDESCRIPTORW with its
// name and size. The name is made fit for a Windows file name: characters no file name may hold
// (control characters, < > : " / \ | ? *) become "_", trailing dots and spaces are dropped, an empty
// name becomes "_", and it is cut to the record's MAX_PATH - 1 characters.
std::vector<std::uint8_t> fileGroupDescriptor(const std::wstring& name, std::uint64_t size);

// The name the record carries for `name`.
std::wstring virtualFileName(const std::wstring& name);

} // namespace orvo::win
