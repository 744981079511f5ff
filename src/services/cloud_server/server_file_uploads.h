#pragma once

#include "models/cloud_server/picked_file.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <functional>

namespace orvo {

// The file manager's upload queue as the hosted-server store passes requests on to it.
class ServerFileUploads {
public:
    virtual ~ServerFileUploads() = default;
    // Completes once the files are queued; a failure to queue fails the task. `onComplete` runs
    // after each file of the batch that completed.
    virtual QCoro::Task<> uploadFiles(QString serverId, QList<PickedFile> files,
                                      std::function<void()> onComplete, QString targetFolder) = 0;
    virtual void cancelUpload(const QString& fileName) = 0;
    virtual void cancelAllUploads() = 0;
};

// Where no upload queue exists (tests of other areas): queues nothing and has nothing to cancel.
class NoServerFileUploads final : public ServerFileUploads {
public:
    QCoro::Task<> uploadFiles(QString, QList<PickedFile>, std::function<void()>, QString) override {
        co_return;
    }
    void cancelUpload(const QString&) override {}
    void cancelAllUploads() override {}
};

} // namespace orvo
