#pragma once

#include "api/file/file_api.h"
#include "foundation/guard.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

namespace orvo {

class Clock;
class CancelToken;

// One zip's way to the backend for the integration upload dialog: runs FileApi's piecewise upload,
// keeps its progress, counts and average speed, and cancels it. Every run has a number; a run that
// was cancelled, or replaced by a newer one, ends without touching anything when its answers come
// in late.
class IntegrationFileUpload : public QObject {
    Q_OBJECT
public:
    struct State {
        bool uploading = false;
        bool uploaded = false;
        double progress = 0; // pieces stored / pieces in all, 0 to 1
        int uploadedChunks = 0;
        int totalChunks = 0;
        double speed = 0; // bytes per second, the average since the run started
        std::optional<QDateTime> startTime;
        qint64 uploadedBytes = 0;
    };

    // `calls` empty: FileApi's own piece and merge calls.
    IntegrationFileUpload(FileApi& files, Clock& clock, ChunkCalls calls = {}, QObject* parent = nullptr);
    ~IntegrationFileUpload() override;

    const State& state() const { return m_state; }

    // One run over the file at `path`, sent under `fileName`. On success `stored` hears the stored
    // file's address; a failure shows the toast "上传失败: " with its text. Completes when the run
    // has ended, also when it was cancelled meanwhile.
    QCoro::Task<> run(QString path, QString fileName);
    // Back to idle at once: the piece in flight is aborted and nothing more is sent. The total of
    // pieces stays. Nothing happens while no run is going.
    void cancel();
    // Forgets a finished upload ("重新选择文件").
    void clearUploaded();

signals:
    void changed();
    void stored(const QString& address);

private:
    void resetCounts();

    FileApi& m_files;
    Clock& m_clock;
    ChunkCalls m_calls;
    State m_state;
    Generation m_runs;
    QPointer<CancelToken> m_cancel;
};

} // namespace orvo
