#include "widgets/dialogs/qr_countdown.h"

namespace orvo {

void QrCountdown::start(int startSeconds, int resetSeconds) {
    m_start = periodOf(startSeconds);
    m_reset = periodOf(resetSeconds);
    m_seconds = m_start;
}

bool QrCountdown::tick() {
    if (m_seconds > 0) {
        --m_seconds;
        return false;
    }
    m_seconds = m_reset;
    return true;
}

} // namespace orvo
