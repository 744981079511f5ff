#pragma once

#include <optional>
#include <string>

namespace orvo::win {

// What the trust verification of a file found.
struct SignatureReport {
    long status = -1;                      // 0: the signature and its chain verified; else the HRESULT
    std::optional<std::string> signerName; // subject name of the verified signer certificate, UTF-8
};

// Reads and verifies the Authenticode signature of a file. The Windows implementation is
// WinTrustSignatureReader; tests give the verifier a double to exercise the publisher comparison.
class SignatureReader {
public:
    virtual ~SignatureReader() = default;
    virtual SignatureReport read(const std::wstring& path) const = 0;
};

} // namespace orvo::win
