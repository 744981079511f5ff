#include "pages/updating_app_download.h"

#include "api/sys/sys_version_api.h"
#include "foundation/clock.h"
#include "foundation/delete_later.h"
#include "foundation/owner_only_dir.h"
#include "os/installer_verifier.h"
#include "pages/updating_app_texts.h"
#include "services/platform/desktop/api_service_io.h"
#include "services/update_check_service.h"

#include <QCoro/QCoroNetworkReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>
#include <memory>
#include <stdexcept>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace orvo {

namespace {

namespace texts = updating_texts;

const QString kFolderName = QStringLiteral("OrvoTemp");
const QString kSilentSwitch = QStringLiteral("/S");

[[noreturn]] void failWith(const QString& text) {
    throw std::runtime_error(text.toStdString());
}

} // namespace

UpdatingAppDownload::UpdatingAppDownload(UpdatingAppEnvironment environment, QObject* parent)
    : QObject(parent), m_env(std::move(environment)) {
    m_speedTimer.setInterval(m_env.speedInterval);
    connect(&m_speedTimer, &QTimer::timeout, this, &UpdatingAppDownload::sampleSpeed);
}

UpdatingAppDownload::~UpdatingAppDownload() {
    m_closing = true;
    // The abort reports progress once more; the page that listens may be half destroyed by now
    // (this download is its child).
    blockSignals(true);
    if (m_reply)
        m_reply->abort();
}

QString UpdatingAppDownload::folder() const {
    return QDir(m_env.tempRoot).filePath(kFolderName);
}

std::optional<QString> UpdatingAppDownload::installerPath(const QString& targetVersion) const {
    const std::optional<QString> name = UpdateCheckService::installerFileName(targetVersion);
    if (!name)
        return std::nullopt;
    return QDir(folder()).filePath(*name);
}

QString UpdatingAppDownload::prepareFolder() const {
    const QString path = folder();
    // The system's temporary folder may be shared with other users: only a folder of our own,
    // that nobody else can write into, may hold a program that is about to run.
    if (QFileInfo(path).isSymLink())
        failWith(texts::kFolderUnsafe + path);
    if (!makeOwnerOnlyDir(path))
        failWith(texts::kFolderFailed + path);
#ifdef Q_OS_UNIX
    if (QFileInfo(path).ownerId() != ::getuid())
        failWith(texts::kFolderUnsafe + path);
#endif
    return path;
}

QCoro::Task<> UpdatingAppDownload::run(QString targetVersion) {
    QPointer<UpdatingAppDownload> self(this);
    try {
        const std::optional<QString> path = installerPath(targetVersion);
        if (!path)
            failWith(texts::kBadVersion + targetVersion);
        prepareFolder();

        m_progress = 0.0;
        m_received = 0;
        m_lastSampled = 0;
        m_lastSampleTime = m_env.clock ? m_env.clock->now() : QDateTime::currentDateTime();
        m_speed.reset();
        m_subStatus = UpdateSubStatus::Downloading;
        emit changed();
        m_speedTimer.start();

        const QUrl url = SysVersionApi::appDownloadUrl(m_env.apiUrl, targetVersion);
        co_await fetch(url, *path);
        if (!self || m_closing)
            co_return;

        m_speedTimer.stop();
        m_progress = 1.0;
        m_speed.reset();
        m_subStatus = UpdateSubStatus::Installing;
        emit changed();
        install(*path);
    } catch (...) {
        if (self)
            markFailed();
        throw;
    }
}

void UpdatingAppDownload::markFailed() {
    m_speedTimer.stop();
    m_progress.reset();
    m_speed.reset();
    emit changed();
}

QCoro::Task<> UpdatingAppDownload::fetch(QUrl url, QString path) {
    QPointer<UpdatingAppDownload> self(this);
    // Written beside the target and moved over it only when complete: an earlier file of that
    // name is replaced, and a broken download leaves nothing that could be started.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        failWith(texts::kFileOpenFailed + file.errorString());

    const std::unique_ptr<QNetworkAccessManager, DeleteLater> network(createHttpClient().release());
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, MyHttpOverrides::current().userAgent);
    // Counts from the last byte received: a slow download goes on, a stalled one ends.
    request.setTransferTimeout(static_cast<int>(m_env.stallTimeout.count()));
    // Released through the event loop: the coroutine may end inside one of the reply's signals.
    const std::unique_ptr<QNetworkReply, DeleteLater> reply(network->get(request));

    bool writeFailed = false;
    QNetworkReply* const raw = reply.get();
    QSaveFile* const target = &file;
    bool* const failedFlag = &writeFailed;
    auto drain = [raw, target, failedFlag] {
        const QByteArray chunk = raw->readAll();
        if (!*failedFlag && target->write(chunk) != chunk.size()) {
            *failedFlag = true;
            raw->abort();
        }
    };
    connect(raw, &QNetworkReply::readyRead, this, drain);
    connect(raw, &QNetworkReply::downloadProgress, this, &UpdatingAppDownload::onProgress);
    m_reply = raw;
    const std::optional<RequestSession> session =
        m_env.requestSession ? std::optional<RequestSession>(m_env.requestSession()) : std::nullopt;
    if (!raw->isFinished())
        co_await raw;
    if (!self || m_closing)
        co_return; // the screen is gone; the unfinished file is discarded with `file`
    QObject::disconnect(raw, nullptr, this, nullptr); // `drain` refers to locals of this frame
    if (session)
        session->check();

    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (writeFailed)
        failWith(texts::kFileWriteFailed + file.errorString());
    if (status.isValid() && status.toInt() != 200)
        failWith(texts::kHttpStatus + QString::number(status.toInt()));
    if (raw->error() == QNetworkReply::OperationCanceledError)
        failWith(texts::kStalled.arg(m_env.stallTimeout.count() / 1000.0));
    if (raw->error() != QNetworkReply::NoError)
        failWith(raw->errorString());
    drain();
    if (writeFailed)
        failWith(texts::kFileWriteFailed + file.errorString());
    if (!file.commit())
        failWith(texts::kFileWriteFailed + file.errorString());
}

void UpdatingAppDownload::install(const QString& path) {
    // The verified file is the complete one at its final place, and that same path is started.
    const InstallerVerdict verdict =
        m_env.verifier ? m_env.verifier->verify(path) : InstallerVerdict{false, texts::kNoVerifier};
    if (!verdict.accepted) {
        QFile::remove(path);
        failWith(verdict.error);
    }
    if (!m_env.startDetached || !m_env.startDetached(path, QStringList{kSilentSwitch}))
        failWith(texts::kStartFailed + path);
    if (m_env.closeWindow)
        m_env.closeWindow();
}

void UpdatingAppDownload::onProgress(qint64 received, qint64 total) {
    m_received = received;
    if (total > 0) {
        m_progress = static_cast<double>(received) / static_cast<double>(total);
        emit changed();
    }
}

void UpdatingAppDownload::sampleSpeed() {
    if (!m_lastSampleTime || m_received <= m_lastSampled)
        return; // a stalled download keeps showing its last speed
    const QDateTime now = m_env.clock ? m_env.clock->now() : QDateTime::currentDateTime();
    const double seconds = static_cast<double>(m_lastSampleTime->msecsTo(now)) / 1000.0;
    if (seconds <= 0)
        return;
    m_speed = static_cast<double>(m_received - m_lastSampled) / seconds;
    m_lastSampled = m_received;
    m_lastSampleTime = now;
    emit changed();
}

} // namespace orvo
