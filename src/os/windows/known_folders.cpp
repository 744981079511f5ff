#include "os/windows/known_folders.h"

#include "os/windows/system_library.h"

#include <windows.h>

#include <shlobj.h>

namespace orvo::win {

struct KnownFolders::Api {
    SystemLibrary shell32{"shell32.dll"};
    SystemLibrary ole32{"ole32.dll"};
    ORVO_WIN_BIND(shell32, SHGetKnownFolderPath);
    ORVO_WIN_BIND(ole32, CoTaskMemFree);
};

namespace {

// FOLDERID_ProgramData, spelled out so that nothing beyond the bound functions needs linking.
constexpr GUID kProgramData = {0x62AB5D82, 0xFDC1, 0x4DC3, {0xA9, 0xDD, 0x07, 0x0D, 0x1D, 0x49, 0x5D, 0x97}};

} // namespace

KnownFolders::KnownFolders() : api_(std::make_unique<Api>()) {}

KnownFolders::~KnownFolders() = default;

std::wstring KnownFolders::programData() const {
    PWSTR path = nullptr;
    const HRESULT result = api_->SHGetKnownFolderPath(kProgramData, 0, nullptr, &path);
    std::wstring out;
    if (SUCCEEDED(result) && path) {
        out = path;
    }
    // Freed on failure too: the shell may hand out a buffer either way.
    api_->CoTaskMemFree(path);
    return out;
}

} // namespace orvo::win
