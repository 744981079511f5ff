#include "os/windows/authenticode_verifier.h"

#include "os/windows/system_library.h"
#include "os/windows/texts.h"
#include "os/windows/win_trust_signature_reader.h"

#include <cstdio>
#include <windows.h>

namespace orvo::win {

namespace {

constexpr long kNoSignature = static_cast<long>(0x800B0100); // TRUST_E_NOSIGNATURE

std::string hex(long status) {
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08lX", static_cast<unsigned long>(status));
    return text;
}

bool isRegularFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

AuthenticodeVerifier::AuthenticodeVerifier(std::string expectedPublisher)
    : AuthenticodeVerifier(std::move(expectedPublisher), std::make_unique<WinTrustSignatureReader>()) {}

AuthenticodeVerifier::AuthenticodeVerifier(std::string expectedPublisher,
                                           std::unique_ptr<SignatureReader> reader)
    : expectedPublisher_(std::move(expectedPublisher)), reader_(std::move(reader)) {}

AuthenticodeVerifier::~AuthenticodeVerifier() = default;

InstallerVerdict AuthenticodeVerifier::verify(const std::wstring& path) const {
    if (expectedPublisher_.empty()) {
        return {false, texts::kInstallerPublisherUnset};
    }
    if (path.empty() || !isRegularFile(path)) {
        return {false, texts::kInstallerMissing};
    }
    const SignatureReport report = reader_->read(path);
    if (report.status == kNoSignature) {
        return {false, texts::kInstallerUnsigned};
    }
    if (report.status != 0) {
        return {false, texts::kInstallerUntrusted + hex(report.status) + " " +
                           systemErrorText(static_cast<unsigned long>(report.status))};
    }
    if (!report.signerName || report.signerName->empty()) {
        return {false, texts::kInstallerNoSigner};
    }
    if (*report.signerName != expectedPublisher_) {
        return {false, texts::kInstallerPublisherMismatch + *report.signerName};
    }
    return {true, {}};
}

InstallerVerdict verifyInstaller(const std::string& expectedPublisher, const std::wstring& path) {
    return verifyInstaller(expectedPublisher, path, Bound<WinTrustSignatureReader>());
}

InstallerVerdict verifyInstaller(const std::string& expectedPublisher, const std::wstring& path,
                                 Bound<SignatureReader> reader) {
    if (!reader) {
        return {false, texts::kInstallerCheckUnavailable + reader.reason()};
    }
    try {
        return AuthenticodeVerifier(expectedPublisher, reader.release()).verify(path);
    } catch (const std::exception& e) {
        return {false, texts::kInstallerCheckUnavailable + std::string(e.what())};
    }
}

} // namespace orvo::win
