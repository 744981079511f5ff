#include "os/windows/folder_preparation.h"

#include "os/texts.h"
#include "os/windows/system_library.h"
#include "os/windows/text_conversion.h"

#include <windows.h>

#include <sddl.h>

namespace orvo::win {

struct FolderPreparation::Api {
    SystemLibrary advapi32{"advapi32.dll"};
    ORVO_WIN_BIND(advapi32, ConvertStringSecurityDescriptorToSecurityDescriptorW);
};

namespace {

os::PreparedFolder refused(const char* text, const std::wstring& path, const std::string& detail = {}) {
    os::PreparedFolder out;
    out.error = std::string(text) + wideToUtf8(path);
    if (!detail.empty()) {
        out.error += " (" + detail + ")";
    }
    return out;
}

// A name Windows keeps as given: not empty, no "." or "..", no separator, drive, stream or wildcard,
// no control character, and no trailing blank or dot (which Windows would drop).
bool isPlainName(const std::wstring& name) {
    if (name.empty() || name == L"." || name == L".." || name.back() == L' ' || name.back() == L'.') {
        return false;
    }
    for (const wchar_t c : name) {
        if (c < 32 || std::wstring_view(L"\\/:*?\"<>|").find(c) != std::wstring_view::npos) {
            return false;
        }
    }
    return true;
}

// The security descriptor of a new folder, freed with the object.
class Descriptor {
public:
    explicit Descriptor(decltype(&::ConvertStringSecurityDescriptorToSecurityDescriptorW) convert) {
        if (!convert(FolderPreparation::kAdministratorsOnly, SDDL_REVISION_1, &descriptor_, nullptr)) {
            error_ = GetLastError();
            descriptor_ = nullptr;
        }
    }
    ~Descriptor() {
        if (descriptor_) {
            LocalFree(descriptor_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    PSECURITY_DESCRIPTOR get() const { return descriptor_; }
    DWORD error() const { return error_; }

private:
    PSECURITY_DESCRIPTOR descriptor_ = nullptr;
    DWORD error_ = 0;
};

// The first reparse point below `folder`, not descending into any, or the reason the folder could
// not be read; an empty error when there is none.
os::PreparedFolder findReparsePoint(const std::wstring& folder) {
    WIN32_FIND_DATAW entry{};
    const std::wstring pattern = folder + L"\\*";
    const HANDLE find =
        FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0);
    if (find == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND) {
            return {};
        }
        return refused(os::texts::kFolderUnreadable, folder, systemErrorText(error));
    }
    os::PreparedFolder found;
    do {
        const std::wstring name = entry.cFileName;
        if (name == L"." || name == L"..") {
            continue;
        }
        const std::wstring path = folder + L"\\" + name;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
            found = refused(os::texts::kFolderHoldsLink, path);
        } else if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            found = findReparsePoint(path);
        }
    } while (found.ok() && FindNextFileW(find, &entry));
    const DWORD error = found.ok() ? GetLastError() : ERROR_NO_MORE_FILES;
    FindClose(find);
    if (error != ERROR_NO_MORE_FILES) {
        return refused(os::texts::kFolderUnreadable, folder, systemErrorText(error));
    }
    return found;
}

} // namespace

FolderPreparation::FolderPreparation() : api_(std::make_unique<Api>()) {}

FolderPreparation::~FolderPreparation() = default;

os::PreparedFolder FolderPreparation::prepare(const std::wstring& base,
                                              const std::vector<std::wstring>& parts) const {
    for (const std::wstring& part : parts) {
        if (!isPlainName(part)) {
            return refused(os::texts::kFolderNameInvalid, part);
        }
    }
    const DWORD baseAttributes = GetFileAttributesW(base.c_str());
    if (base.empty() || baseAttributes == INVALID_FILE_ATTRIBUTES ||
        !(baseAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return refused(os::texts::kFolderBaseMissing, base);
    }

    std::wstring path = base;
    while (!path.empty() && (path.back() == L'\\' || path.back() == L'/')) {
        path.pop_back();
    }
    for (const std::wstring& part : parts) {
        path += L"\\" + part;
        DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            const DWORD missing = GetLastError();
            if (missing != ERROR_FILE_NOT_FOUND && missing != ERROR_PATH_NOT_FOUND) {
                return refused(os::texts::kFolderUnreadable, path, systemErrorText(missing));
            }
            const Descriptor descriptor(api_->ConvertStringSecurityDescriptorToSecurityDescriptorW);
            if (!descriptor.get()) {
                return refused(os::texts::kFolderCreateFailed, path, systemErrorText(descriptor.error()));
            }
            SECURITY_ATTRIBUTES security{};
            security.nLength = sizeof(security);
            security.lpSecurityDescriptor = descriptor.get();
            security.bInheritHandle = FALSE;
            if (!CreateDirectoryW(path.c_str(), &security)) {
                const DWORD error = GetLastError();
                if (error != ERROR_ALREADY_EXISTS) {
                    return refused(os::texts::kFolderCreateFailed, path, systemErrorText(error));
                }
            }
            // Looked at again: whoever created it first, it must be a plain folder now.
            attributes = GetFileAttributesW(path.c_str());
            if (attributes == INVALID_FILE_ATTRIBUTES) {
                return refused(os::texts::kFolderCreateFailed, path, systemErrorText(GetLastError()));
            }
        }
        if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
            return refused(os::texts::kFolderIsLink, path);
        }
        if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            return refused(os::texts::kFolderIsFile, path);
        }
    }
    os::PreparedFolder inside = findReparsePoint(path);
    if (!inside.ok()) {
        return inside;
    }
    os::PreparedFolder out;
    out.path = path;
    return out;
}

} // namespace orvo::win
