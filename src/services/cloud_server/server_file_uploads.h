#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <functional>

namespace orvo {

// The file manager's upload queue as the hosted-server store passes requests on to it.
class ServerFileUploads {
public:
    virtual ~ServerFileUploads() = default;
    // Completes once the files are queued; a failure to queue fails the task.
    virtual QCoro::Task<> uploadFiles(QString serverId, QStringList files, std::function<void()> onComplete,
                                      QString targetFolder) = 0;
    virtual void cancelUpload(const QString& fileName) = 0;
    virtual void cancelAllUploads() = 0;
};

// Until the upload queue exists: queues nothing and has nothing to cancel.
class NoServerFileUploads final : public ServerFileUploads {
public:
    QCoro::Task<> uploadFiles(QString, QStringList, std::function<void()>, QString) override { co_return; }
    void cancelUpload(const QString&) override {}
    void cancelAllUploads() override {}
};

} // namespace orvo
