#include "widgets/cloud_server/integration_file_upload.h"

#include "foundation/clock.h"
#include "foundation/session.h"
#include "services/platform/cancel_token.h"
#include "utils/error_text.h"
#include "widgets/cloud_server/integration_dialog_texts.h"
#include "widgets/toast_manager.h"

#include <QFileInfo>

namespace orvo {

namespace t = integration_dialog_texts;

IntegrationFileUpload::IntegrationFileUpload(FileApi& files, Clock& clock, ChunkCalls calls, QObject* parent)
    : QObject(parent), m_files(files), m_clock(clock), m_calls(std::move(calls)) {}

IntegrationFileUpload::~IntegrationFileUpload() {
    // Whoever goes away with the upload takes its piece in flight with it.
    if (m_cancel)
        m_cancel->cancel();
}

void IntegrationFileUpload::resetCounts() {
    m_state.uploading = false;
    m_state.uploaded = false;
    m_state.progress = 0;
    m_state.uploadedChunks = 0;
    m_state.uploadedBytes = 0;
    m_state.speed = 0;
}

void IntegrationFileUpload::cancel() {
    if (!m_state.uploading)
        return;
    m_runs.invalidate();
    if (m_cancel)
        m_cancel->cancel();
    resetCounts();
    emit changed();
}

void IntegrationFileUpload::clearUploaded() {
    if (!m_state.uploaded)
        return;
    m_state.uploaded = false;
    emit changed();
}

QCoro::Task<> IntegrationFileUpload::run(QString path, QString fileName) {
    cancel();
    const Guard<IntegrationFileUpload> guard(this, m_runs);
    auto* token = new CancelToken(this);
    m_cancel = token;
    const QPointer<CancelToken> cancel(token);

    resetCounts();
    m_state.uploading = true;
    const qint64 size = QFileInfo(path).size();
    m_state.totalChunks = static_cast<int>((size + FileApi::kChunkBytes - 1) / FileApi::kChunkBytes);
    m_state.startTime = m_clock.now();
    emit changed();

    const auto progress = [guard](const ChunkProgress& done) {
        if (!guard)
            return;
        IntegrationFileUpload* self = guard.get();
        State& s = self->m_state;
        s.totalChunks = done.totalChunks;
        s.uploadedChunks = done.storedChunks;
        s.uploadedBytes = done.storedBytes;
        s.progress = done.totalChunks > 0 ? double(done.storedChunks) / done.totalChunks : 0;
        const double elapsed = double(s.startTime->msecsTo(self->m_clock.now())) / 1000.0;
        if (elapsed > 0)
            s.speed = double(s.uploadedBytes) / elapsed;
        emit self->changed();
    };

    std::optional<QString> address;
    std::exception_ptr failure;
    try {
        QCoro::Task<QString> upload = m_files.uploadFileInChunks(path, fileName, progress, cancel, m_calls);
        address = co_await std::move(upload);
    } catch (const SessionEnded&) {
        // Another sign-in: the run ends quietly below.
    } catch (...) {
        failure = std::current_exception();
    }
    if (cancel)
        cancel->deleteLater();
    if (!guard)
        co_return;
    m_state.uploading = false;
    m_state.uploaded = address.has_value();
    if (address)
        emit stored(*address);
    emit changed();
    if (failure)
        ToastManager::showError(t::kUploadFailed + errorText(failure));
}

} // namespace orvo
