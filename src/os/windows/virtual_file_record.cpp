#include "os/windows/virtual_file_record.h"

#include <windows.h>

#include <shlobj.h>

#include <cstring>
#include <cwchar>

namespace orvo::win {

std::wstring virtualFileName(const std::wstring& name) {
    std::wstring out;
    out.reserve(name.size());
    for (const wchar_t c : name)
        out += (c < 0x20 || std::wcschr(L"<>:\"/\\|?*", c) != nullptr) ? L'_' : c;
    while (!out.empty() && (out.back() == L'.' || out.back() == L' '))
        out.pop_back();
    if (out.empty())
        out = L"_";
    if (out.size() > MAX_PATH - 1)
        out.resize(MAX_PATH - 1);
    return out;
}

std::vector<std::uint8_t> fileGroupDescriptor(const std::wstring& name, std::uint64_t size) {
    FILEGROUPDESCRIPTORW group;
    std::memset(&group, 0, sizeof group);
    group.cItems = 1;
    FILEDESCRIPTORW& file = group.fgd[0];
    file.dwFlags = FD_FILESIZE | FD_PROGRESSUI;
    file.nFileSizeHigh = DWORD(size >> 32);
    file.nFileSizeLow = DWORD(size & 0xffffffffu);
    const std::wstring shown = virtualFileName(name);
    std::wmemcpy(file.cFileName, shown.c_str(), shown.size() + 1);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&group);
    return std::vector<std::uint8_t>(bytes, bytes + sizeof group);
}

} // namespace orvo::win
