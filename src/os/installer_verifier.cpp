#include "os/installer_verifier.h"

#ifdef _WIN32

#include "os/windows/authenticode_verifier.h"

namespace orvo {

namespace {

// The Win32 verifier behind the Qt boundary.
class AuthenticodeInstallerVerifier final : public InstallerVerifier {
public:
    explicit AuthenticodeInstallerVerifier(const QString& expectedPublisher)
        : m_publisher(expectedPublisher.toStdString()) {}

    InstallerVerdict verify(const QString& path) const override {
        try {
            const win::AuthenticodeVerifier verifier(m_publisher);
            const win::InstallerVerdict verdict = verifier.verify(path.toStdWString());
            return InstallerVerdict{verdict.accepted, QString::fromStdString(verdict.error)};
        } catch (const std::exception& e) {
            return InstallerVerdict{false, QString::fromUtf8(e.what())};
        }
    }

private:
    std::string m_publisher;
};

} // namespace

std::unique_ptr<InstallerVerifier> createInstallerVerifier(const QString& expectedPublisher) {
    return std::make_unique<AuthenticodeInstallerVerifier>(expectedPublisher);
}

} // namespace orvo

#endif
