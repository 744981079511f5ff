#pragma once

#include "os/installer_verifier.h"

#include <string>

namespace orvo {

// The installer check of the update screen on Windows: the Authenticode signature with its whole
// chain, signed by exactly the expected publisher (win::verifyInstaller, which fails closed).
class AuthenticodeInstallerVerifier final : public InstallerVerifier {
public:
    explicit AuthenticodeInstallerVerifier(const QString& expectedPublisher);
    InstallerVerdict verify(const QString& path) const override;

private:
    std::string m_publisher; // UTF-8
};

} // namespace orvo
