#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <functional>

namespace orvo {

class AppContext;

// The outcome of an image upload: nothing sent (too large, signed out; a toast said why), sent
// but not stored (a toast said why), or stored at `address`.
struct ImageUpload {
    enum class Status { NotSent, Failed, Stored };
    Status status = Status::NotSent;
    QString address;
    bool stored() const { return status == Status::Stored; }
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
    // One piece (numbered from 1); true when the backend stored it. Shows nothing.
    QCoro::Task<bool> uploadChunk(QByteArray bytes, int chunkNumber, QString fileName, int totalChunks);
    // The merged file's address; fails when the answer holds none.
    QCoro::Task<QString> mergeChunks(QString fileName, int totalChunks);

    // The whole file in pieces of kChunkBytes, one after the other with a 10 ms pause; stops at
    // the first piece that is not stored and fails, and merges only when every piece was stored.
    // `progress` hears (pieces stored, pieces in all).
    QCoro::Task<QString> uploadFileInChunks(QString filePath, QString fileName,
                                            std::function<void(int, int)> progress = {});

    // The file name as it may stand inside the quoted multipart header: no CR, LF, quotes,
    // backslashes or path separators.
    static QString multipartFileName(const QString& name);

private:
    static QCoro::Task<ImageUpload> sendImage(AppContext* context, QByteArray bytes);
    static QCoro::Task<bool> sendChunk(AppContext* context, QByteArray bytes, int chunkNumber,
                                       QString fileName, int totalChunks);
    static QCoro::Task<QString> merge(AppContext* context, QString fileName, int totalChunks);
    static QCoro::Task<QString> wholeFile(AppContext* context, QString filePath, QString fileName,
                                          std::function<void(int, int)> progress);

    AppContext& m_context;
};

} // namespace orvo
