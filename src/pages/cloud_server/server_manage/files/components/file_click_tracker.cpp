#include "pages/cloud_server/server_manage/files/components/file_click_tracker.h"

#include "foundation/clock.h"

namespace orvo {

bool FileClickTracker::click(const QString& path) {
    const QDateTime now = m_clock.now();
    if (!m_lastPath.isEmpty() && m_lastPath == path && m_lastAt.msecsTo(now) >= 0 &&
        m_lastAt.msecsTo(now) < kDoubleClickMs) {
        m_lastPath.clear();
        return true;
    }
    m_lastPath = path;
    m_lastAt = now;
    return false;
}

} // namespace orvo
