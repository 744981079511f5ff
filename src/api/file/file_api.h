#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <functional>

namespace orvo {

class AppContext;
class CancelToken;

// The outcome of an image upload: nothing sent (too large, signed out; a toast said why), sent
// but not stored (a toast said why), or stored at `address`.
struct ImageUpload {
    enum class Status { NotSent, Failed, Stored };
    Status status = Status::NotSent;
    QString address;
    bool stored() const { return status == Status::Stored; }
};

// How far a file in pieces has come, reported after each stored piece.
struct ChunkProgress {
    int storedChunks = 0;
    int totalChunks = 0;
    qint64 storedBytes = 0;
    qint64 totalBytes = 0;
};

// The two backend calls of a file in pieces. Left empty, FileApi's own are used; tests give fakes.
struct ChunkCalls {
    std::function<QCoro::Task<bool>(QByteArray bytes, int chunkNumber, QString fileName, int totalChunks,
                                    QPointer<CancelToken> cancel)>
        uploadChunk;
    std::function<QCoro::Task<QString>(QString fileName, int totalChunks)> mergeChunks;
};

// Uploads to the backend: single images, and large files in numbered pieces with a final merge.
// The multipart requests go straight to the backend with the session token (no retries, no
// server-down gate); the merge goes through ApiService. Like every request to the backend, an
// upload answered after its session ended gives SessionEnded and shows nothing.
class FileApi {
public:
    static constexpr qint64 kMaxImageBytes = 5242880;
    static constexpr qint64 kChunkBytes = 5242880;

    explicit FileApi(AppContext& context);
    static FileApi& instance();

    // Error toasts for every failure; a transport failure is also passed on to the caller.
    QCoro::Task<ImageUpload> uploadImageData(QByteArray bytes);
    // One piece (numbered from 1); true when the backend stored it. Shows nothing. A cancel of
    // `cancel` aborts the request in flight (false).
    QCoro::Task<bool> uploadChunk(QByteArray bytes, int chunkNumber, QString fileName, int totalChunks,
                                  QPointer<CancelToken> cancel = {});
    // The merged file's address; fails with the ClientError "文件合并失败" when the answer holds none.
    QCoro::Task<QString> mergeChunks(QString fileName, int totalChunks);

    // The file in pieces of kChunkBytes, one after the other with a 10 ms pause. Each piece is read
    // from the file just before it is sent, so memory holds one piece whatever the file's size. An
    // empty file sends no piece and merges a total of 0. Fails with a ClientError: at the first
    // piece that is not stored (nothing further is sent, no merge), when a piece cannot be read
    // in full (the file changed or vanished; before that piece is sent), and as soon as `cancel`
    // is cancelled or destroyed (the piece in flight is aborted, neither a piece nor the merge follows).
    // `progress` hears after each stored piece how far the run has come.
    QCoro::Task<QString> uploadFileInChunks(QString filePath, QString fileName,
                                            std::function<void(const ChunkProgress&)> progress = {},
                                            QPointer<CancelToken> cancel = {}, ChunkCalls calls = {});

    // The file name as it may stand inside the quoted multipart header: no CR, LF, quotes,
    // backslashes or path separators.
    static QString multipartFileName(const QString& name);

private:
    static QCoro::Task<ImageUpload> sendImage(AppContext* context, QByteArray bytes);
    static QCoro::Task<bool> sendChunk(AppContext* context, QByteArray bytes, int chunkNumber,
                                       QString fileName, int totalChunks, QPointer<CancelToken> cancel);
    static QCoro::Task<QString> merge(AppContext* context, QString fileName, int totalChunks);
    static QCoro::Task<QString> wholeFile(AppContext* context, QString filePath, QString fileName,
                                          std::function<void(const ChunkProgress&)> progress,
                                          QPointer<CancelToken> cancel, ChunkCalls calls);

    AppContext& m_context;
};

} // namespace orvo
