#pragma once

#include <QObject>

namespace orvo {

// Cancels a download: the caller keeps the token and calls cancel(); the download ends with
// the error "下载已取消" and leaves no file behind.
class DownloadCancelToken : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void cancel();
    bool isCancelled() const { return m_cancelled; }

signals:
    void cancelRequested();

private:
    bool m_cancelled = false;
};

} // namespace orvo
