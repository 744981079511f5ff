#include "foundation/update_coalescer.h"

namespace orvo {

UpdateCoalescer::UpdateCoalescer(QObject* owner, std::function<void()> rebuild)
    : QObject(owner), m_rebuild(std::move(rebuild)) {}

void UpdateCoalescer::request() {
    if (m_pending)
        return;
    m_pending = true;
    // A posted call, behind whatever this turn has queued already; it dies with this object.
    QMetaObject::invokeMethod(this, &UpdateCoalescer::run, Qt::QueuedConnection);
}

void UpdateCoalescer::run() {
    if (!m_pending)
        return;
    m_pending = false; // a request from inside the rebuild schedules the next turn's
    ++m_rebuilds;
    m_rebuild();
}

} // namespace orvo
