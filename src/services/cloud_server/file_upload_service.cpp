#include "services/cloud_server/file_upload_service.h"

#include "api/cloud_server/servers_api.h"
#include "api/file/file_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/clock.h"
#include "foundation/diag.h"
#include "foundation/session.h"
#include "foundation/toast_presenter.h"
#include "services/cloud_server/texts.h"
#include "services/cloud_server/uploading_files_notifier.h"
#include "services/platform/desktop/api_service_io.h"

#include <QCoro/QCoroNetworkReply>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <algorithm>

namespace orvo {

namespace t = upload_queue_texts;

class UploadCancelHandle {
public:
    // Marks the upload cancelled and aborts its request when one runs (which finishes it at once).
    void cancel() {
        m_cancelled = true;
        if (QPointer<QNetworkReply> reply = m_reply)
            reply->abort();
    }
    bool isCancelled() const { return m_cancelled; }
    void attach(QNetworkReply* reply) { m_reply = reply; }

private:
    bool m_cancelled = false;
    QPointer<QNetworkReply> m_reply;
};

namespace {

// The multipart body of one file: the text field "name" (the task's name, a relative path for a
// folder upload), then the file part "files" streamed from `file`, which the body then owns.
QHttpMultiPart* uploadBody(const QString& name, QFile* file) {
    auto* body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart namePart;
    namePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QByteArrayLiteral("form-data; name=\"name\""));
    namePart.setBody(name.toUtf8());
    body->append(namePart);
    QHttpPart filePart;
    filePart.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QByteArrayLiteral("form-data; name=\"files\"; filename=\"") +
                           FileApi::multipartFileName(QFileInfo(file->fileName()).fileName()).toUtf8() + '"');
    filePart.setBodyDevice(file);
    file->setParent(body);
    body->append(filePart);
    return body;
}

void runCallback(const std::function<void()>& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        diag(QStringLiteral("上传完成回调失败: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        diag(QStringLiteral("上传完成回调失败"));
    }
}

} // namespace

FileUploadService::FileUploadService(AppContext& context, ApiService& api, UploadingFilesNotifier& rows,
                                     QObject* parent)
    : QObject(parent), m_context(context), m_api(api), m_clock(context.clock()), m_session(context.session()),
      m_rows(rows) {}

FileUploadService::~FileUploadService() {
    // Requests still running are children of the client, which goes with this object.
    m_runs.invalidate();
}

QCoro::Task<> FileUploadService::uploadFiles(QString serverId, QList<PickedFile> files,
                                             std::function<void()> onComplete, QString targetFolder) {
    addToQueue(serverId, targetFolder, files, std::move(onComplete));
    co_return;
}

bool FileUploadService::isFileInQueue(const QString& name) const {
    return std::any_of(m_queue.begin(), m_queue.end(), [&](const auto& task) { return task->name == name; });
}

QList<UploadTask> FileUploadService::queue() const {
    QList<UploadTask> tasks;
    for (const auto& task : m_queue)
        tasks.append(*task);
    return tasks;
}

void FileUploadService::addToQueue(const QString& serverId, const QString& folder,
                                   const QList<PickedFile>& files, std::function<void()> onComplete) {
    QSet<QString> queued;
    for (const auto& task : m_queue)
        queued.insert(task->name);
    QStringList added;
    for (const PickedFile& file : files) {
        if (queued.contains(file.name))
            continue;
        auto task = std::make_shared<UploadTask>();
        task->serverId = serverId;
        task->directory = folder;
        task->file = file;
        task->name = file.name;
        m_queue.push_back(task);
        queued.insert(file.name);
        m_rows.add(UploadingFileInfo{file.name, 0.0, 0, file.size, 0});
        added << file.name;
    }
    if (added.isEmpty())
        return;
    if (onComplete)
        for (const QString& name : added)
            m_callbacks[name].push_back(onComplete);
    m_rows.notify();
    if (!m_processing)
        startRun();
}

void FileUploadService::startRun() {
    fireAndForget(processQueue(), QStringLiteral("上传队列"));
}

bool FileUploadService::runIsCurrent(std::uint64_t run) const {
    return m_runs.isCurrent(run);
}

QCoro::Task<> FileUploadService::processQueue() {
    if (m_processing || m_queue.empty())
        co_return;
    m_processing = true;
    const std::uint64_t run = m_runs.next();
    std::vector<std::shared_ptr<UploadTask>> snapshot;
    for (const auto& task : m_queue)
        if (task->status == UploadTaskStatus::pending)
            snapshot.push_back(task);
    SessionGuard<FileUploadService> alive(this, m_session);
    try {
        for (const auto& task : snapshot) {
            if (task->status != UploadTaskStatus::pending ||
                std::find(m_queue.begin(), m_queue.end(), task) == m_queue.end())
                continue;
            QCoro::Task<Outcome> upload = uploadOne(task, run);
            const Outcome outcome = co_await std::move(upload);
            if (!alive || !runIsCurrent(run))
                co_return;
            if (outcome == Outcome::endRun)
                break;
        }
    } catch (...) {
        if (!alive || !runIsCurrent(run))
            co_return;
        diag(QStringLiteral("上传队列: ") + exceptionText(std::current_exception()));
    }
    finishRun(run);
}

void FileUploadService::finishRun(std::uint64_t run) {
    if (!runIsCurrent(run))
        return;
    m_processing = false;
    const bool pending = std::any_of(m_queue.begin(), m_queue.end(), [](const auto& task) {
        return task->status == UploadTaskStatus::pending;
    });
    if (pending)
        startRun();
    else
        m_addresses.clear();
}

QCoro::Task<QString> FileUploadService::getUploadUrl(QString serverId) {
    const auto cached = m_addresses.constFind(serverId);
    if (cached != m_addresses.constEnd() && m_clock.now() <= cached->expires)
        co_return cached->address;
    ServersApi servers(m_api);
    QCoro::Task<QString> request = servers.getUploadFileUrl(serverId);
    co_return co_await std::move(request);
}

QCoro::Task<FileUploadService::Outcome> FileUploadService::uploadOne(std::shared_ptr<UploadTask> task,
                                                                     std::uint64_t run) {
    SessionGuard<FileUploadService> alive(this, m_session);
    const auto current = [&] { return alive && runIsCurrent(run); };
    const QString name = task->name;
    task->status = UploadTaskStatus::uploading;
    auto handle = std::make_shared<UploadCancelHandle>();
    task->cancel = handle;
    m_handles.insert(name, handle);
    m_stats.insert(name, UploadStats{m_clock.now(), 0, 0});

    QString address;
    try {
        const bool cached = m_addresses.contains(task->serverId) &&
                            m_clock.now() <= m_addresses.value(task->serverId).expires;
        QCoro::Task<QString> asked = getUploadUrl(task->serverId);
        address = co_await std::move(asked);
        if (current() && !cached)
            m_addresses.insert(task->serverId, {address, m_clock.now().addSecs(kAddressLifetime.count())});
    } catch (const SessionEnded&) {
        throw;
    } catch (...) {
        if (!current())
            co_return Outcome::endRun;
        if (handle->isCancelled())
            co_return Outcome::endRun;
        diag(QStringLiteral("获取上传地址失败: ") + exceptionText(std::current_exception()));
        handleUploadError(name);
        task->status = UploadTaskStatus::failed;
        co_return Outcome::failed;
    }
    if (!current() || handle->isCancelled())
        co_return Outcome::endRun;

    // The signed address goes out as it came; only the folder is appended, percent-encoded.
    const QString target =
        address + (address.contains(u'?') ? QStringLiteral("&directory=") : QStringLiteral("?directory=")) +
        QString::fromLatin1(QUrl::toPercentEncoding(task->directory));
    const QUrl url = QUrl::fromEncoded(target.toUtf8(), QUrl::StrictMode);
    auto file = std::make_unique<QFile>(task->file.path.value_or(QString()));
    if (!task->file.path || !url.isValid() || !file->open(QIODevice::ReadOnly)) {
        handleUploadError(name);
        task->status = UploadTaskStatus::failed;
        co_return Outcome::failed;
    }
    QHttpMultiPart* body = uploadBody(name, file.release());
    QNetworkRequest request(url);
    MyHttpOverrides(MyHttpOverrides::current()).configure(request);
    request.setTransferTimeout(int(m_stallTimeout.count()));
    // Made on the first upload: a start, and most sessions, never need it.
    if (!m_http)
        m_http = createHttpClient(this);
    QNetworkReply* reply = m_http->post(request, body);
    body->setParent(reply);
    handle->attach(reply);
    connect(reply, &QNetworkReply::uploadProgress, this, [this, name, handle](qint64 sent, qint64 total) {
        if (!handle->isCancelled())
            updateProgressThrottled(name, sent, total);
    });
    co_await qCoro(reply).waitForFinished();
    reply->deleteLater();
    if (!current())
        co_return Outcome::endRun;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (handle->isCancelled()) {
        // The cancel has already dropped the name's row, callbacks and state, unless it came
        // from elsewhere (the handle still belongs to the name).
        if (m_handles.value(name) == handle)
            handleCanceled(name);
        task->status = UploadTaskStatus::canceled;
        m_queue.erase(std::remove(m_queue.begin(), m_queue.end(), task), m_queue.end());
        co_return Outcome::canceled;
    }
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        diag(QStringLiteral("上传失败 (%1, HTTP %2): ").arg(int(reply->error())).arg(status) + name);
        handleUploadError(name);
        task->status = UploadTaskStatus::failed;
        co_return Outcome::failed;
    }
    complete(task);
    co_return Outcome::completed;
}

void FileUploadService::complete(const std::shared_ptr<UploadTask>& task) {
    const QString name = task->name;
    const qint64 size = task->file.size;
    const auto stats = m_stats.find(name);
    const qint64 speed = stats != m_stats.end() ? stats->update(m_clock.now(), size) : 0;
    m_rows.update(UploadingFileInfo{name, size > 0 ? 1.0 : 0.0, size, size, speed});
    const std::vector<std::function<void()>> callbacks = m_callbacks.take(name);
    m_handles.remove(name);
    m_stats.remove(name);
    m_lastProgress.remove(name);
    task->status = UploadTaskStatus::completed;
    m_rows.notify();
    for (const auto& callback : callbacks)
        runCallback(callback);
    fireAndForget(removeCompletedLater(name), QStringLiteral("上传完成"));
}

QCoro::Task<> FileUploadService::removeCompletedLater(QString name) {
    SessionGuard<FileUploadService> alive(this, m_session);
    QCoro::Task<> pause = m_clock.sleep(kCompletedRowTime);
    co_await std::move(pause);
    if (!alive)
        co_return;
    const bool stillCompleted = std::any_of(m_queue.begin(), m_queue.end(), [&](const auto& task) {
        return task->name == name && task->status == UploadTaskStatus::completed;
    });
    if (!stillCompleted)
        co_return;
    m_rows.remove(name);
    dropTasks(name, UploadTaskStatus::completed);
    m_rows.notify();
}

void FileUploadService::dropTasks(const QString& name, UploadTaskStatus status) {
    m_queue.erase(
        std::remove_if(m_queue.begin(), m_queue.end(),
                       [&](const auto& task) { return task->name == name && task->status == status; }),
        m_queue.end());
}

void FileUploadService::forgetName(const QString& name) {
    m_handles.remove(name);
    m_stats.remove(name);
    m_lastProgress.remove(name);
    m_callbacks.remove(name);
}

void FileUploadService::handleCanceled(const QString& name) {
    forgetName(name);
    dropTasks(name, UploadTaskStatus::canceled);
    if (m_rows.remove(name))
        m_rows.notify();
}

void FileUploadService::handleUploadError(const QString& name) {
    m_context.toasts().show(ToastKind::Error, t::kUploadFailed + name);
    m_queue.erase(
        std::remove_if(m_queue.begin(), m_queue.end(), [&](const auto& task) { return task->name == name; }),
        m_queue.end());
    forgetName(name);
    m_rows.remove(name);
    m_rows.notify();
}

void FileUploadService::updateProgressThrottled(const QString& name, qint64 sent, qint64 total) {
    const QDateTime now = m_clock.now();
    const auto last = m_lastProgress.constFind(name);
    if (last != m_lastProgress.constEnd() &&
        last->msecsTo(now) < std::chrono::duration_cast<std::chrono::milliseconds>(kProgressInterval).count())
        return;
    m_lastProgress.insert(name, now);
    const auto stats = m_stats.find(name);
    const qint64 speed = stats != m_stats.end() ? stats->update(now, sent) : 0;
    const double progress = total >= 1 ? std::clamp(double(sent) / double(total), 0.0, 1.0) : 0.0;
    m_rows.update(UploadingFileInfo{name, progress, sent, total, speed});
    m_rows.notify();
}

void FileUploadService::cancelUpload(const QString& fileName) {
    const auto it = std::find_if(m_queue.begin(), m_queue.end(),
                                 [&](const auto& task) { return task->name == fileName; });
    if (it == m_queue.end())
        return;
    const std::shared_ptr<UploadTask> task = *it;
    const std::shared_ptr<UploadCancelHandle> handle =
        task->status == UploadTaskStatus::uploading ? task->cancel : nullptr;
    if (handle || task->status == UploadTaskStatus::pending)
        task->status = UploadTaskStatus::canceled;
    m_queue.erase(it);
    forgetName(fileName);
    m_rows.remove(fileName);
    m_rows.notify();
    // Last: aborting finishes the request at once, and the run goes on from here.
    if (handle)
        handle->cancel();
}

void FileUploadService::cancelAllUploads() {
    m_processing = false;
    m_runs.invalidate();
    std::vector<std::shared_ptr<UploadCancelHandle>> running;
    for (const auto& task : m_queue) {
        if (task->status == UploadTaskStatus::uploading && task->cancel)
            running.push_back(task->cancel);
        task->status = UploadTaskStatus::canceled;
        m_rows.remove(task->name);
    }
    m_queue.clear();
    m_handles.clear();
    m_stats.clear();
    m_lastProgress.clear();
    m_callbacks.clear();
    m_addresses.clear();
    m_rows.notify();
    for (const auto& handle : running)
        handle->cancel();
}

} // namespace orvo
