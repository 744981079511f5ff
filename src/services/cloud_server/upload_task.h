#pragma once

#include "models/cloud_server/picked_file.h"

#include <QDateTime>
#include <QString>
#include <memory>

namespace orvo {

enum class UploadTaskStatus { pending, uploading, completed, failed, canceled };

// How a running upload is stopped: set before its request exists, the run stops at its next step;
// once the request runs, it is aborted.
class UploadCancelHandle;

// One queued file; only its status and cancellation handle change.
struct UploadTask {
    QString serverId;
    QString directory; // begins and ends with "/"
    PickedFile file;
    QString name;
    UploadTaskStatus status = UploadTaskStatus::pending;
    std::shared_ptr<UploadCancelHandle> cancel;
};

// One row of the upload list; replaced as a whole on every change.
struct UploadingFileInfo {
    QString name;
    double progress = 0.0;
    qint64 uploaded = 0;
    qint64 total = 0;
    qint64 speed = 0; // bytes per second
};

// The speed sample of one running file.
struct UploadStats {
    QDateTime time;
    qint64 bytes = 0;
    qint64 speed = 0;

    // The smoothed speed after `bytes` were sent by `now`: samples closer than 100 ms or without
    // new bytes keep the speed; the first rate is taken as it is, later ones weigh a third.
    // The sample moves to (now, bytes) in every case.
    qint64 update(const QDateTime& now, qint64 sentBytes);
};

} // namespace orvo
