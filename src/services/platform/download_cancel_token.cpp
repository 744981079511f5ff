#include "services/platform/download_cancel_token.h"

namespace orvo {

void DownloadCancelToken::cancel() {
    if (m_cancelled)
        return;
    m_cancelled = true;
    emit cancelRequested();
}

} // namespace orvo
