#include "os/windows/win_trust_signature_reader.h"

#include "os/windows/system_library.h"
#include "os/windows/text_conversion.h"

#include <vector>

#include <windows.h>
// after windows.h
#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>

namespace orvo::win {

struct WinTrustSignatureReader::Api {
    SystemLibrary wintrust{"wintrust.dll"};
    SystemLibrary crypt32{"crypt32.dll"};
    ORVO_WIN_BIND(wintrust, WinVerifyTrust);
    ORVO_WIN_BIND(wintrust, WTHelperProvDataFromStateData);
    ORVO_WIN_BIND(wintrust, WTHelperGetProvSignerFromChain);
    ORVO_WIN_BIND(crypt32, CertGetNameStringW);

    std::optional<std::string> signerName(HANDLE state) const {
        CRYPT_PROVIDER_DATA* provider = WTHelperProvDataFromStateData(state);
        if (!provider) {
            return std::nullopt;
        }
        CRYPT_PROVIDER_SGNR* signer = WTHelperGetProvSignerFromChain(provider, 0, FALSE, 0);
        if (!signer || signer->csCertChain == 0 || !signer->pasCertChain || !signer->pasCertChain[0].pCert) {
            return std::nullopt;
        }
        const PCCERT_CONTEXT certificate = signer->pasCertChain[0].pCert;
        const DWORD length =
            CertGetNameStringW(certificate, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, nullptr, 0);
        if (length <= 1) {
            return std::nullopt;
        }
        std::vector<wchar_t> name(length, L'\0');
        CertGetNameStringW(certificate, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, name.data(), length);
        return wideToUtf8(std::wstring_view(name.data(), length - 1));
    }
};

WinTrustSignatureReader::WinTrustSignatureReader() : api_(std::make_unique<Api>()) {}

WinTrustSignatureReader::~WinTrustSignatureReader() = default;

SignatureReport WinTrustSignatureReader::read(const std::wstring& path) const {
    WINTRUST_FILE_INFO file{};
    file.cbStruct = sizeof(file);
    file.pcwszFilePath = path.c_str();

    WINTRUST_DATA data{};
    data.cbStruct = sizeof(data);
    data.dwUIChoice = WTD_UI_NONE;
    data.fdwRevocationChecks = WTD_REVOKE_WHOLECHAIN;
    data.dwUnionChoice = WTD_CHOICE_FILE;
    data.pFile = &file;
    data.dwStateAction = WTD_STATEACTION_VERIFY;

    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    const HWND noWindow = static_cast<HWND>(INVALID_HANDLE_VALUE);

    SignatureReport report;
    report.status = api_->WinVerifyTrust(noWindow, &action, &data);
    if (report.status == 0) {
        report.signerName = api_->signerName(data.hWVTStateData);
    }
    // The verification state is held by Windows until it is closed, also after a failed verification.
    data.dwStateAction = WTD_STATEACTION_CLOSE;
    api_->WinVerifyTrust(noWindow, &action, &data);
    return report;
}

} // namespace orvo::win
