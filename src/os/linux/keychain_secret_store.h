#pragma once

#include "os/secret_store.h"

#include <QHash>
#include <chrono>

namespace QKeychain {
class Job;
}

namespace orvo {

// Secrets in the Secret Service keyring (through QtKeychain, whose plain-text fallback stays off).
// When no keyring answers, a written secret lives in this process only; one diagnostic line says so.
class KeychainSecretStore final : public SecretStore {
public:
    explicit KeychainSecretStore(QString service = QStringLiteral("orvo"),
                                 std::chrono::milliseconds timeout = std::chrono::seconds(20));
    ~KeychainSecretStore() override;

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    // False once the keyring failed to answer in this process.
    bool keyringAnswered() const { return !m_unavailable; }

private:
    struct Outcome;
    QCoro::Task<Outcome> runJob(QKeychain::Job* job);
    void reportUnavailable(const QString& why);

    QString m_service;
    std::chrono::milliseconds m_timeout;
    QHash<QString, QString> m_processOnly; // secrets the keyring could not take
    bool m_unavailable = false;
};

} // namespace orvo
