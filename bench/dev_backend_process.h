#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace orvo::bench {

// The development backend as a child process on loopback ports chosen by the system, for the
// benchmarks that start `orvo` against it. Stopped when this object goes.
class DevBackendProcess {
public:
    DevBackendProcess() = default;
    ~DevBackendProcess();
    DevBackendProcess(const DevBackendProcess&) = delete;
    DevBackendProcess& operator=(const DevBackendProcess&) = delete;

    // Starts it and reads the addresses it prints; false (and `error()`) when it does not come up.
    bool start();
    const QString& error() const { return m_error; }

    QString apiUrl() const { return m_apiUrl; }
    QString wsUrl() const { return m_wsUrl; }
    // The origin of the backend, as the client's web host (the loopback endpoint answers it only).
    QString webHost() const;

    // The keyring a started client sees: the one where seedSession stores the session, or (in the
    // isolated session of the bench scripts) an empty one, since the stored token is one per
    // keyring and not one per data folder.
    enum class Keyring { Stored, Empty };

    // `base` pointed at this backend and at `dataDir`: every address the client would otherwise
    // take from its production defaults goes to loopback.
    QProcessEnvironment clientEnvironment(QProcessEnvironment base, const QString& dataDir,
                                          Keyring keyring) const;

    // Signs the demo account in for `dataDir` through the client's own services (the
    // seed_session program). Needs the isolated session of the bench scripts (bench/isolated_session.sh):
    // without ORVO_BENCH_PRIVATE_KEYRING=1 it refuses, so a run by hand never writes into the user's own
    // keyring. A returning user has the first-run tour marked as seen, as after a first run.
    enum class Visit { FirstRun, Returning };
    bool seedSession(const QString& dataDir, Visit visit = Visit::Returning);

private:
    QProcess m_process;
    QString m_apiUrl;
    QString m_wsUrl;
    QString m_error;
};

} // namespace orvo::bench
