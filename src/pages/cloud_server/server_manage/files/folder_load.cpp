#include "pages/cloud_server/server_manage/files/folder_load.h"

namespace orvo {

void FolderLoad::finish(std::exception_ptr failure) {
    m_failure = std::move(failure);
    m_done = true;
    emit finished();
}

void FolderLoad::rethrowFailure() const {
    if (m_failure)
        std::rethrow_exception(m_failure);
}

} // namespace orvo
