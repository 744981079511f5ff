#include "os/linux/keychain_secret_store.h"

#include "foundation/diag.h"

#include <QCoro/QCoroSignal>
#include <memory>
#include <qt6keychain/keychain.h>
#include <stdexcept>

namespace orvo {

struct KeychainSecretStore::Outcome {
    QKeychain::Error error = QKeychain::OtherError;
    QString errorText;
    QString value;
};

namespace {

struct DeleteJobLater {
    void operator()(QKeychain::Job* job) const {
        if (job)
            job->deleteLater();
    }
};

// Keyring failures that mean "nothing can be stored here now", as opposed to a missing entry.
bool isUnavailable(QKeychain::Error e) {
    return e == QKeychain::NoBackendAvailable || e == QKeychain::OtherError || e == QKeychain::AccessDenied ||
           e == QKeychain::AccessDeniedByUser || e == QKeychain::NotImplemented;
}

} // namespace

KeychainSecretStore::KeychainSecretStore(QString service, std::chrono::milliseconds timeout)
    : m_service(std::move(service)), m_timeout(timeout) {}

KeychainSecretStore::~KeychainSecretStore() = default;

void KeychainSecretStore::reportUnavailable(const QString& why) {
    if (m_unavailable)
        return;
    m_unavailable = true;
    diag(QStringLiteral("系统密钥环不可用，登录状态只在本次运行中保留: ") + why);
}

QCoro::Task<KeychainSecretStore::Outcome> KeychainSecretStore::runJob(QKeychain::Job* raw) {
    std::unique_ptr<QKeychain::Job, DeleteJobLater> job(raw);
    job->setAutoDelete(false);
    job->setInsecureFallback(false); // never a plain-text copy of the secret
    auto waiting = qCoro(job.get(), &QKeychain::Job::finished, m_timeout); // listening before the job starts
    job->start();
    const auto finished = co_await std::move(waiting);
    Outcome outcome;
    if (!finished) {
        // The keyring did not answer in time; the job deletes itself whenever it ends.
        job->setAutoDelete(true);
        job.release();
        outcome.error = QKeychain::OtherError;
        outcome.errorText = QStringLiteral("no answer from the keyring");
        co_return outcome;
    }
    outcome.error = job->error();
    outcome.errorText = job->errorString();
    if (auto* reader = qobject_cast<QKeychain::ReadPasswordJob*>(job.get()))
        outcome.value = reader->textData();
    co_return outcome;
}

QCoro::Task<std::optional<QString>> KeychainSecretStore::read(QString key) {
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    const Outcome outcome = co_await runJob(job);
    if (outcome.error == QKeychain::NoError)
        co_return outcome.value;
    if (isUnavailable(outcome.error))
        reportUnavailable(outcome.errorText);
    if (m_processOnly.contains(key))
        co_return m_processOnly.value(key);
    co_return std::nullopt;
}

QCoro::Task<> KeychainSecretStore::write(QString key, QString value) {
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(value);
    const Outcome outcome = co_await runJob(job);
    if (outcome.error == QKeychain::NoError) {
        m_processOnly.remove(key);
        co_return;
    }
    reportUnavailable(outcome.errorText);
    m_processOnly.insert(key, value);
}

QCoro::Task<> KeychainSecretStore::remove(QString key) {
    m_processOnly.remove(key);
    auto* job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    const Outcome outcome = co_await runJob(job);
    if (outcome.error == QKeychain::NoError || outcome.error == QKeychain::EntryNotFound)
        co_return;
    if (m_unavailable)
        co_return; // never reached the keyring in this run: the secret lived in memory only
    throw std::runtime_error("the keyring refused to remove the secret: " + outcome.errorText.toStdString());
}

} // namespace orvo
