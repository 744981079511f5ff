#pragma once

#include "os/windows/bound.h"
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

// The check the client runs before starting an installer: the Windows trust verification with the
// expected publisher. Fails closed: while that verification cannot be bound every file is refused,
// with the reason. Never throws.
InstallerVerdict verifyInstaller(const std::string& expectedPublisher, const std::wstring& path);
// The same with the given reader (tests).
InstallerVerdict verifyInstaller(const std::string& expectedPublisher, const std::wstring& path,
                                 Bound<SignatureReader> reader);

} // namespace orvo::win
