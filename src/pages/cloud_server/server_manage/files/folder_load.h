#pragma once

#include <QObject>
#include <exception>

namespace orvo {

// The running listing of one folder, which a second caller waits for instead of asking again (a
// coroutine task can be awaited only once): it awaits `finished` through qCoro and then reads the
// outcome.
class FolderLoad : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool isDone() const { return m_done; }
    // Records the outcome (null for success) and tells the waiters.
    void finish(std::exception_ptr failure);
    // After `finished`: raises the load's failure again, if it failed.
    void rethrowFailure() const;

signals:
    void finished();

private:
    std::exception_ptr m_failure;
    bool m_done = false;
};

} // namespace orvo
