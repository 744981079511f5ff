#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace orvo {

// Secrets (the session token) kept with the operating system's per-user protection: the
// Secret Service keyring on Linux, the data-protection API of the current user on Windows.
// Only the same user on the same machine can read them back; they never land in a plain file.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    // The secret under `key`; nothing when there is none or it cannot be read back.
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    // Stores `value` under `key`. An implementation that cannot protect it keeps it for this
    // process only and says so in a diagnostic line; it never falls back to plain text.
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    // Removes the secret; a missing one is no failure. Throws when it stays stored.
    virtual QCoro::Task<> remove(QString key) = 0;
};

} // namespace orvo
