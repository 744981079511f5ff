#include "dev_backend_process.h"

#include <QUrl>

namespace orvo::bench {

namespace {

// The word of `line` that starts with `scheme`, up to the next blank.
QString addressAfter(const QByteArray& line, const char* scheme) {
    const qsizetype at = line.indexOf(scheme);
    if (at < 0)
        return {};
    qsizetype end = at;
    while (end < line.size() && !QChar::isSpace(static_cast<uchar>(line.at(end))))
        ++end;
    return QString::fromLatin1(line.mid(at, end - at));
}

} // namespace

DevBackendProcess::~DevBackendProcess() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

bool DevBackendProcess::start() {
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(QStringLiteral(ORVO_DEV_BACKEND_BIN),
                    {"--port", "0", "--ws-port", "0", "--daemon-port", "0"});
    if (!m_process.waitForStarted(5000)) {
        m_error = QStringLiteral("the development backend did not start");
        return false;
    }
    QByteArray out;
    while (!out.contains('\n') && m_process.waitForReadyRead(5000))
        out += m_process.readAll();
    m_apiUrl = addressAfter(out, "http://");
    m_wsUrl = addressAfter(out, "ws://");
    if (m_apiUrl.isEmpty() || m_wsUrl.isEmpty()) {
        m_error = QStringLiteral("the development backend printed no addresses: ") + QString::fromUtf8(out);
        return false;
    }
    return true;
}

QString DevBackendProcess::webHost() const {
    return QUrl(m_apiUrl).adjusted(QUrl::RemovePath | QUrl::RemoveQuery).toString();
}

QProcessEnvironment DevBackendProcess::clientEnvironment(QProcessEnvironment base, const QString& dataDir,
                                                         Keyring keyring) const {
    base.insert("ORVO_API_URL", m_apiUrl);
    base.insert("ORVO_WS_URL", m_wsUrl);
    base.insert("ORVO_WEB_HOST", webHost());
    base.insert("ORVO_DATA_DIR", dataDir);
    const QString emptyBus = qEnvironmentVariable("ORVO_BENCH_SIGNED_OUT_BUS");
    if (keyring == Keyring::Empty && !emptyBus.isEmpty())
        base.insert("DBUS_SESSION_BUS_ADDRESS", emptyBus);
    return base;
}

bool DevBackendProcess::seedSession(const QString& dataDir, Visit visit) {
    if (qEnvironmentVariable("ORVO_BENCH_PRIVATE_KEYRING") != u"1") {
        m_error = QStringLiteral("the signed-in case needs the isolated session of the bench scripts");
        return false;
    }
    QProcess seed;
    seed.setProcessEnvironment(
        clientEnvironment(QProcessEnvironment::systemEnvironment(), dataDir, Keyring::Stored));
    seed.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments;
    if (visit == Visit::Returning)
        arguments << QStringLiteral("--tutorial-shown");
    seed.start(QStringLiteral(SEED_SESSION_BIN), arguments);
    if (!seed.waitForFinished(30000) || seed.exitStatus() != QProcess::NormalExit || seed.exitCode() != 0) {
        m_error = QStringLiteral("signing in failed: ") + QString::fromUtf8(seed.readAll()).trimmed();
        return false;
    }
    return true;
}

} // namespace orvo::bench
