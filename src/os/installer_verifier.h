#pragma once

#include <QString>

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

} // namespace orvo
