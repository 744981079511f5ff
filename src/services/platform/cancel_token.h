#pragma once

#include <QObject>

namespace orvo {

// Cancels a download or an upload: the caller keeps the token and calls cancel(). A download ends
// with the error "下载已取消" and leaves no file behind; an upload's request in flight is aborted
// at once and fails as "request cancelled", and a request not yet sent is never sent.
class CancelToken : public QObject {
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
