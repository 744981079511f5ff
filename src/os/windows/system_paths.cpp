#include "os/windows/system_paths.h"

#include <vector>
#include <windows.h>

namespace orvo::win {

namespace {

constexpr std::size_t kLongestPath = 32768;

bool endsWithExe(const std::wstring& name) {
    if (name.size() < 4) {
        return false;
    }
    std::wstring tail = name.substr(name.size() - 4);
    for (wchar_t& c : tail) {
        c = static_cast<wchar_t>(towlower(c));
    }
    return tail == L".exe";
}

} // namespace

std::wstring currentExecutablePath() {
    // GetModuleFileNameW truncates silently; grow until the whole path fits.
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            return {};
        }
        if (length < buffer.size()) {
            return std::wstring(buffer.data(), length);
        }
        if (buffer.size() >= kLongestPath) {
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::wstring systemDirectory() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const UINT length = GetSystemDirectoryW(buffer.data(), static_cast<UINT>(buffer.size()));
        if (length == 0) {
            return {};
        }
        if (length < buffer.size()) {
            return std::wstring(buffer.data(), length);
        }
        // Too small: the answer is the size needed, its terminating zero included.
        if (length > kLongestPath) {
            return {};
        }
        buffer.resize(length);
    }
}

std::wstring systemProgramPath(const std::wstring& name) {
    if (name.empty() || name.front() == L'.' || name.find_first_of(L"\\/:") != std::wstring::npos) {
        return {};
    }
    const std::wstring folder = systemDirectory();
    if (folder.empty()) {
        return {};
    }
    std::wstring path = folder;
    if (path.back() != L'\\') {
        path += L'\\';
    }
    path += name;
    if (!endsWithExe(name)) {
        path += L".exe";
    }
    return path;
}

} // namespace orvo::win
