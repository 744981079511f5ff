#pragma once

#include <QString>
#include <memory>

namespace orvo {

// The outcome of an installer check: `error` is the reason for a refusal, shown to the user
// after the update screen's own prefix.
struct InstallerVerdict {
    bool accepted = false;
    QString error;
};

// Decides whether a downloaded installer may be started. Fails closed: whatever cannot be
// checked is refused.
class InstallerVerifier {
public:
    virtual ~InstallerVerifier() = default;
    // Checks the file at `path`, the very file that is started when accepted.
    virtual InstallerVerdict verify(const QString& path) const = 0;
};

// The platform's verifier. On Windows: the Authenticode signature with its whole chain, and the
// signer's subject name equal to `expectedPublisher`. Elsewhere no installer can be checked, so
// every file is refused.
std::unique_ptr<InstallerVerifier> createInstallerVerifier(const QString& expectedPublisher);

} // namespace orvo
