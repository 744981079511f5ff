#include "services/platform/cancel_token.h"

namespace orvo {

void CancelToken::cancel() {
    if (m_cancelled)
        return;
    m_cancelled = true;
    emit cancelRequested();
}

} // namespace orvo
