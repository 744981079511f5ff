#pragma once

#include "os/windows/signature_reader.h"

#include <memory>
#include <string>

namespace orvo::win {

// The outcome of an installer check. `error` is a UTF-8 text for the user (the update screen puts it
// after its own prefix); empty when accepted.
struct InstallerVerdict {
    bool accepted = false;
    std::string error;
};

// Accepts a downloaded installer only when its Authenticode signature verifies and the signer's
// subject name equals the expected publisher exactly. Fails closed: a missing file, an unsigned or
// untrusted one, an unreadable signer, or no configured publisher is rejected.
class AuthenticodeVerifier {
public:
    // With the Windows trust verification. Throws BindingError.
    explicit AuthenticodeVerifier(std::string expectedPublisher);
    AuthenticodeVerifier(std::string expectedPublisher, std::unique_ptr<SignatureReader> reader);
    ~AuthenticodeVerifier();

    InstallerVerdict verify(const std::wstring& path) const;

private:
    std::string expectedPublisher_;
    std::unique_ptr<SignatureReader> reader_;
};

} // namespace orvo::win
