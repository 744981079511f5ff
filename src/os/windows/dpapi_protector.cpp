#include "os/windows/dpapi_protector.h"

#include "os/windows/system_library.h"

#include <climits>
#include <vector>

#include <windows.h>
// after windows.h
#include <wincrypt.h>

namespace orvo::win {

struct DpapiProtector::Api {
    SystemLibrary crypt32{"crypt32.dll"};
    SystemLibrary kernel32{"kernel32.dll"};
    ORVO_WIN_BIND(crypt32, CryptProtectData);
    ORVO_WIN_BIND(crypt32, CryptUnprotectData);
    ORVO_WIN_BIND(crypt32, CryptBinaryToStringA);
    ORVO_WIN_BIND(crypt32, CryptStringToBinaryA);
    ORVO_WIN_BIND(kernel32, LocalFree);
};

namespace {

constexpr DWORD kBase64 = CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF;

// The output blob of CryptProtectData/CryptUnprotectData is allocated by Windows with LocalAlloc and
// must go back through LocalFree, whatever happens after the call.
class LocalBlob {
public:
    explicit LocalBlob(decltype(&::LocalFree) release) : release_(release) {}
    ~LocalBlob() {
        if (blob.pbData) {
            SecureZeroMemory(blob.pbData, blob.cbData);
            release_(blob.pbData);
        }
    }
    LocalBlob(const LocalBlob&) = delete;
    LocalBlob& operator=(const LocalBlob&) = delete;

    DATA_BLOB blob{};

private:
    decltype(&::LocalFree) release_;
};

} // namespace

DpapiProtector::DpapiProtector() : api_(std::make_unique<Api>()) {}

DpapiProtector::~DpapiProtector() = default;

std::optional<std::string> DpapiProtector::protect(std::string_view secret) const {
    if (secret.size() > static_cast<std::size_t>(INT_MAX)) {
        return std::nullopt;
    }
    DATA_BLOB input{static_cast<DWORD>(secret.size()),
                    reinterpret_cast<BYTE*>(const_cast<char*>(secret.data()))};
    LocalBlob output(api_->LocalFree);
    if (!api_->CryptProtectData(&input, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN,
                                &output.blob)) {
        return std::nullopt;
    }
    DWORD length = 0;
    if (!api_->CryptBinaryToStringA(output.blob.pbData, output.blob.cbData, kBase64, nullptr, &length)) {
        return std::nullopt;
    }
    std::vector<char> text(length + 1, '\0');
    if (!api_->CryptBinaryToStringA(output.blob.pbData, output.blob.cbData, kBase64, text.data(), &length)) {
        return std::nullopt;
    }
    return std::string(text.data(), length);
}

std::optional<std::string> DpapiProtector::unprotect(std::string_view stored) const {
    if (stored.empty() || stored.size() > static_cast<std::size_t>(INT_MAX)) {
        return std::nullopt;
    }
    const DWORD storedLength = static_cast<DWORD>(stored.size());
    DWORD size = 0;
    if (!api_->CryptStringToBinaryA(stored.data(), storedLength, CRYPT_STRING_BASE64, nullptr, &size, nullptr,
                                    nullptr) ||
        size == 0) {
        return std::nullopt;
    }
    std::vector<BYTE> blob(size);
    if (!api_->CryptStringToBinaryA(stored.data(), storedLength, CRYPT_STRING_BASE64, blob.data(), &size,
                                    nullptr, nullptr)) {
        return std::nullopt;
    }
    DATA_BLOB input{size, blob.data()};
    LocalBlob output(api_->LocalFree);
    if (!api_->CryptUnprotectData(&input, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN,
                                  &output.blob)) {
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(output.blob.pbData), output.blob.cbData);
}

} // namespace orvo::win
