#pragma once

#include "os/windows/signature_reader.h"

#include <memory>

namespace orvo::win {

// WinVerifyTrust with the generic Authenticode action, revocation checked over the whole chain and
// no user interface. The signer name comes from the same verification state, so it belongs to the
// signature that was verified and not to some other certificate in the file.
class WinTrustSignatureReader : public SignatureReader {
public:
    // Throws BindingError.
    WinTrustSignatureReader();
    ~WinTrustSignatureReader() override;

    SignatureReport read(const std::wstring& path) const override;

private:
    struct Api;
    std::unique_ptr<Api> api_;
};

} // namespace orvo::win
