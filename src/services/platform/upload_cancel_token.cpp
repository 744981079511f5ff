#include "services/platform/upload_cancel_token.h"

namespace orvo {

void UploadCancelToken::cancel() {
    if (m_cancelled)
        return;
    m_cancelled = true;
    emit cancelRequested();
}

} // namespace orvo
