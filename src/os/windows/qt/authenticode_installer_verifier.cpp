#include "os/windows/qt/authenticode_installer_verifier.h"

#include "os/windows/authenticode_verifier.h"

namespace orvo {

AuthenticodeInstallerVerifier::AuthenticodeInstallerVerifier(const QString& expectedPublisher)
    : m_publisher(expectedPublisher.toStdString()) {}

InstallerVerdict AuthenticodeInstallerVerifier::verify(const QString& path) const {
    const win::InstallerVerdict verdict = win::verifyInstaller(m_publisher, path.toStdWString());
    return InstallerVerdict{verdict.accepted, QString::fromStdString(verdict.error)};
}

} // namespace orvo
