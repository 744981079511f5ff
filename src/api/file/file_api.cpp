#include "api/file/file_api.h"

#include "api/file/texts.h"
#include "app/app_context.h"
#include "foundation/clock.h"
#include "foundation/session.h"
#include "foundation/url_encoding.h"
#include "services/api_service.h"
#include "services/platform/cancel_token.h"
#include "services/platform/desktop/api_service_io.h"
#include "services/user/user_service.h"
#include "utils/client_error.h"
#include "widgets/toast_manager.h"

#include <QFile>
#include <QHttpMultiPart>
#include <QUrl>
#include <stdexcept>

namespace orvo {

namespace {

std::unique_ptr<QHttpMultiPart> filePart(const QByteArray& bytes, const QString& fileName) {
    auto multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QByteArray("form-data; name=\"file\"; filename=\"") +
                       FileApi::multipartFileName(fileName).toUtf8() + '"');
    part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    part.setBody(bytes);
    multipart->append(part);
    return multipart;
}

std::optional<QString> tokenOf(AppContext& context) {
    auto* users = context.find<UserService>();
    if (!users)
        return std::nullopt;
    auto token = users->getToken();
    if (!token || token->isEmpty())
        return std::nullopt;
    return token;
}

// The envelope of an upload answer, read leniently: nothing when it is not a JSON object.
std::optional<Json> uploadEnvelope(const QByteArray& body) {
    try {
        Json j = parseJson(body);
        if (j.is_object())
            return j;
    } catch (const JsonError&) {
    }
    return std::nullopt;
}

bool statusIs200(const Json& envelope) {
    const auto status = envelope.find("status");
    return status != envelope.end() && status->is_number_integer() && status->get<qint64>() == 200;
}

// One piece of the file, read just before it is sent: the file is opened anew each time, so a file
// that vanished or shrank since the run started is noticed before its piece goes out.
QByteArray readPiece(const QString& filePath, qint64 offset, qint64 length) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !file.seek(offset))
        throw ClientError(texts::kReadFileFailed + file.errorString());
    QByteArray piece = file.read(length);
    if (piece.size() != length)
        throw ClientError(texts::kReadFileFailed +
                          (file.error() != QFileDevice::NoError ? file.errorString() : texts::kFileChanged));
    return piece;
}

} // namespace

FileApi::FileApi(AppContext& context) : m_context(context) {}

FileApi& FileApi::instance() {
    return AppContext::current().get<FileApi>();
}

QString FileApi::multipartFileName(const QString& name) {
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name) {
        if (c == u'\r' || c == u'\n' || c == u'"' || c == u'\\' || c == u'/' || c.unicode() < 0x20)
            continue;
        safe.append(c);
    }
    return safe.isEmpty() ? QStringLiteral("file") : safe;
}

QCoro::Task<ImageUpload> FileApi::uploadImageData(QByteArray bytes) {
    return sendImage(&m_context, std::move(bytes));
}

QCoro::Task<bool> FileApi::uploadChunk(QByteArray bytes, int chunkNumber, QString fileName, int totalChunks,
                                       QPointer<CancelToken> cancel) {
    return sendChunk(&m_context, std::move(bytes), chunkNumber, std::move(fileName), totalChunks,
                     std::move(cancel));
}

QCoro::Task<QString> FileApi::mergeChunks(QString fileName, int totalChunks) {
    return merge(&m_context, std::move(fileName), totalChunks);
}

QCoro::Task<QString> FileApi::uploadFileInChunks(QString filePath, QString fileName,
                                                 std::function<void(const ChunkProgress&)> progress,
                                                 QPointer<CancelToken> cancel, ChunkCalls calls) {
    return wholeFile(&m_context, std::move(filePath), std::move(fileName), std::move(progress),
                     std::move(cancel), std::move(calls));
}

// The coroutines below take the context, not the FileApi: a page may drop its client while an
// upload is still running.
QCoro::Task<ImageUpload> FileApi::sendImage(AppContext* context, QByteArray bytes) {
    ImageUpload result;
    if (bytes.size() > kMaxImageBytes) {
        ToastManager::showError(texts::kUploadTooLarge);
        co_return result;
    }
    const auto token = tokenOf(*context);
    if (!token) {
        ToastManager::showError(texts::kUploadSignedOut);
        co_return result;
    }
    QNetworkRequest request(QUrl(context->config().apiUrl + QStringLiteral("/file/upload")));
    request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
    const RequestSession session(context->session(), true);
    HttpResponse response;
    try {
        response = co_await context->get<HttpClient>().sendMultipart(
            request, filePart(bytes, QStringLiteral("image.jpg")));
    } catch (const std::exception& e) {
        session.check();
        ToastManager::showError(texts::kUploadError + QString::fromUtf8(e.what()));
        throw;
    }
    session.check();
    result.status = ImageUpload::Status::Failed;
    if (response.status != 200) {
        ToastManager::showError(texts::kUploadHttpFailed + QString::number(response.status));
        co_return result;
    }
    const auto envelope = uploadEnvelope(response.body);
    if (!envelope) {
        ToastManager::showError(texts::kUploadUnreadableAnswer);
        co_return result;
    }
    if (!statusIs200(*envelope)) {
        const auto message = envelope->find("message");
        ToastManager::showError(message != envelope->end() && message->is_string() && !message->empty()
                                    ? QString::fromStdString(message->get<std::string>())
                                    : texts::kUploadFailed);
        co_return result;
    }
    const auto address = envelope->find("body");
    if (address == envelope->end() || !address->is_string() || address->empty()) {
        // "Stored" without an address would leave the caller with nothing to show or send.
        ToastManager::showError(texts::kUploadFailed);
        co_return result;
    }
    result.status = ImageUpload::Status::Stored;
    result.address = QString::fromStdString(address->get<std::string>());
    co_return result;
}

QCoro::Task<bool> FileApi::sendChunk(AppContext* context, QByteArray bytes, int chunkNumber, QString fileName,
                                     int totalChunks, QPointer<CancelToken> cancel) {
    const auto token = tokenOf(*context);
    if (!token)
        co_return false;
    QUrl url(context->config().apiUrl + QStringLiteral("/file/upload/chunk"));
    url.setQuery(encodedQuery({{QStringLiteral("chunkNumber"), QString::number(chunkNumber)},
                               {QStringLiteral("totalChunks"), QString::number(totalChunks)},
                               {QStringLiteral("fileName"), fileName}}));
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
    request.setRawHeader("Accept", "application/json");
    const RequestSession session(context->session(), true);
    HttpResponse response;
    try {
        response = co_await context->get<HttpClient>().sendMultipart(request, filePart(bytes, fileName),
                                                                     std::move(cancel));
    } catch (const std::exception&) {
        session.check();
        co_return false;
    }
    session.check();
    if (response.status != 200)
        co_return false;
    const auto envelope = uploadEnvelope(response.body);
    co_return envelope&& statusIs200(*envelope);
}

QCoro::Task<QString> FileApi::merge(AppContext* context, QString fileName, int totalChunks) {
    Json body = Json::object();
    body["totalChunks"] = totalChunks;
    body["fileName"] = fileName;
    const Json address =
        co_await context->get<ApiService>().post(QStringLiteral("/file/upload/mergeChunks"), body);
    if (!address.is_string() || address.empty())
        throw ClientError(texts::kMergeFailed);
    co_return QString::fromStdString(address.get<std::string>());
}

QCoro::Task<QString> FileApi::wholeFile(AppContext* context, QString filePath, QString fileName,
                                        std::function<void(const ChunkProgress&)> progress,
                                        QPointer<CancelToken> cancel, ChunkCalls calls) {
    if (!calls.uploadChunk)
        calls.uploadChunk = [context](QByteArray bytes, int number, QString name, int total,
                                      QPointer<CancelToken> token) {
            return sendChunk(context, std::move(bytes), number, std::move(name), total, std::move(token));
        };
    if (!calls.mergeChunks)
        calls.mergeChunks = [context](QString name, int total) {
            return merge(context, std::move(name), total);
        };
    // A token that was given and is gone means its owner is gone: the run stops as if cancelled.
    const bool watched = !cancel.isNull();
    const auto cancelled = [&cancel, watched] {
        return watched && (cancel.isNull() || cancel->isCancelled());
    };

    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw ClientError(texts::kReadFileFailed + file.errorString());
    ChunkProgress done;
    done.totalBytes = file.size();
    file.close();
    done.totalChunks = static_cast<int>((done.totalBytes + kChunkBytes - 1) / kChunkBytes);
    const QString name = multipartFileName(fileName);
    // The whole upload belongs to the session it started in: a piece sent after that session
    // ended would go out without its token and fail as if the backend had refused it.
    const RequestSession session(context->session(), tokenOf(*context).has_value());
    for (int number = 1; number <= done.totalChunks; ++number) {
        if (cancelled())
            throw ClientError(texts::kUploadCancelled);
        const qint64 offset = qint64(number - 1) * kChunkBytes;
        QByteArray piece = readPiece(filePath, offset, qMin(kChunkBytes, done.totalBytes - offset));
        const qint64 length = piece.size();
        QCoro::Task<bool> sent = calls.uploadChunk(std::move(piece), number, name, done.totalChunks, cancel);
        const bool stored = co_await std::move(sent);
        session.check();
        if (cancelled())
            throw ClientError(texts::kUploadCancelled);
        if (!stored)
            throw ClientError(texts::kChunkFailed.arg(number));
        done.storedChunks = number;
        done.storedBytes += length;
        if (progress)
            progress(done);
        if (number < done.totalChunks) {
            co_await context->clock().sleep(std::chrono::milliseconds(10));
            session.check();
        }
    }
    if (cancelled())
        throw ClientError(texts::kUploadCancelled);
    QCoro::Task<QString> merged = calls.mergeChunks(name, done.totalChunks);
    QString address = co_await std::move(merged);
    session.check();
    co_return address;
}

} // namespace orvo
