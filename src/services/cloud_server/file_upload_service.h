#pragma once

#include "foundation/guard.h"
#include "services/cloud_server/server_file_uploads.h"
#include "services/cloud_server/upload_task.h"

#include <QHash>
#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QNetworkAccessManager;

namespace orvo {

class ApiService;
class AppContext;
class Clock;
class SessionIdentity;
class UploadingFilesNotifier;

// The process-wide upload queue of the file manager: local files go one after another, each as a
// multipart POST streamed from disk to the signed upload address of its server, with byte
// progress and a smoothed speed in the rows, cancellation of one file or all, and the batch's
// done callback after each completed file. The signed address alone authorises an upload: the
// requests carry only the user agent, no token. A request has no overall deadline (a big file on
// a slow line completes) but fails once no byte moved for the stall time-out, and the queue goes
// on. Nothing is retried or kept on disk; sign-out cancels everything.
class FileUploadService : public QObject, public ServerFileUploads {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds kAddressLifetime{300};
    static constexpr std::chrono::seconds kProgressInterval{1};
    static constexpr std::chrono::seconds kCompletedRowTime{2};
    static constexpr std::chrono::milliseconds kStallTimeout{60000};

    FileUploadService(AppContext& context, ApiService& api, UploadingFilesNotifier& rows,
                      QObject* parent = nullptr);
    ~FileUploadService() override;

    QCoro::Task<> uploadFiles(QString serverId, QList<PickedFile> files, std::function<void()> onComplete,
                              QString targetFolder) override;
    void addToQueue(const QString& serverId, const QString& folder, const QList<PickedFile>& files,
                    std::function<void()> onComplete);
    void cancelUpload(const QString& fileName) override;
    void cancelAllUploads() override;

    bool isProcessing() const { return m_processing; }
    bool isFileInQueue(const QString& name) const;
    // The queue's tasks in order (copies).
    QList<UploadTask> queue() const;
    // Tests shorten the stall time-out.
    void setStallTimeout(std::chrono::milliseconds timeout) { m_stallTimeout = timeout; }

private:
    struct CachedAddress {
        QString address;
        QDateTime expires;
    };
    enum class Outcome { completed, canceled, failed, endRun };

    QCoro::Task<> processQueue();
    QCoro::Task<Outcome> uploadOne(std::shared_ptr<UploadTask> task, std::uint64_t run);
    QCoro::Task<QString> getUploadUrl(QString serverId);
    void startRun();
    void finishRun(std::uint64_t run);
    void complete(const std::shared_ptr<UploadTask>& task);
    void handleCanceled(const QString& name);
    void handleUploadError(const QString& name);
    QCoro::Task<> removeCompletedLater(QString name);
    void updateProgressThrottled(const QString& name, qint64 sent, qint64 total);
    void dropTasks(const QString& name, UploadTaskStatus status);
    void forgetName(const QString& name);
    bool runIsCurrent(std::uint64_t run) const;

    AppContext& m_context;
    ApiService& m_api;
    Clock& m_clock;
    const SessionIdentity& m_session;
    UploadingFilesNotifier& m_rows;
    std::unique_ptr<QNetworkAccessManager> m_http;
    std::chrono::milliseconds m_stallTimeout = kStallTimeout;

    std::vector<std::shared_ptr<UploadTask>> m_queue;
    bool m_processing = false;
    // Each run takes a ticket; cancel-all makes every running one stale, so it ends untouched.
    Generation m_runs;
    QHash<QString, std::shared_ptr<UploadCancelHandle>> m_handles;
    QHash<QString, QDateTime> m_lastProgress;
    QHash<QString, UploadStats> m_stats;
    QHash<QString, std::vector<std::function<void()>>> m_callbacks;
    QHash<QString, CachedAddress> m_addresses; // by server id
};

} // namespace orvo
