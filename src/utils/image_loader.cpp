#include "utils/image_loader.h"

#include "app/app_context.h"
#include "os/platform_traits.h"
#include "utils/chat_image_folder.h"

#include <QBuffer>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroNetworkReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>
#include <optional>

namespace orvo {

namespace {

// A picture that a decoding thread made lives in that thread's allocator pool, among the
// decoder's freed buffers, and keeps those pages resident for as long as the cache holds it. A
// small one (an avatar, an icon: most of what the cache holds) is copied on the loader's own
// thread instead, which costs a few microseconds; a large one is its own block and is kept as it is.
constexpr qsizetype kCopiedImageBytes = 64 * 1024;

QImage keptCopy(const QImage& decoded) {
    return decoded.sizeInBytes() <= kCopiedImageBytes ? decoded.copy() : decoded;
}

constexpr int kTransferTimeoutMs = 30'000;
constexpr qint64 kReadAhead = 64 * 1024;
constexpr int kDecodeThreads = 3;

// Every empty size means the natural size.
QSize normalized(QSize size) {
    return size.isEmpty() ? QSize() : size;
}

QString cacheKey(const ImageSource& source, QSize size, Qt::AspectRatioMode mode) {
    size = normalized(size);
    return source.key() + u'\n' + QString::number(size.width()) + u'x' + QString::number(size.height()) +
           u'/' + QString::number(int(mode));
}

int costOf(qint64 bytes) {
    return int(std::clamp<qint64>(bytes / 1024, 1, std::numeric_limits<int>::max()));
}

[[noreturn]] void fail(const QString& source, const QString& problem) {
    throw ImageLoadError(
        QString::fromLatin1("image \"%1\": %2").arg(source.left(200), problem).toStdString());
}

bool looksLikeSvg(const QByteArray& bytes) {
    const QByteArray head = bytes.left(1024).trimmed();
    return head.startsWith("<svg") || (head.startsWith("<?xml") && head.contains("<svg")) ||
           (head.startsWith("<!--") && head.contains("<svg"));
}

struct Decoded {
    QImage image;
    QString error;
};

struct Limits {
    qint64 maxPixels;
    qint64 maxBytes;
};

bool tooManyPixels(QSize size, qint64 maxPixels) {
    return qint64(size.width()) * qint64(size.height()) > maxPixels;
}

QString tooManyPixelsError(QSize size, qint64 maxPixels) {
    return QString::fromLatin1("%1 x %2 is more than %3 pixels")
        .arg(size.width())
        .arg(size.height())
        .arg(maxPixels);
}

bool fitsInside(QSize size, QSize bound) {
    return size.width() <= bound.width() && size.height() <= bound.height();
}

// The largest centred part of `source` in the proportions of `target`: what covers the target
// once scaled, with nothing left over to cut.
QRect coverPart(QSize source, QSize target) {
    const QSize part = target.scaled(source, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)).boundedTo(source);
    return QRect(QPoint((source.width() - part.width()) / 2, (source.height() - part.height()) / 2), part);
}

// Runs on the thread pool: no members, only values.
Decoded decodeSvg(const QByteArray& bytes, QSize size, Qt::AspectRatioMode mode, Limits limits) {
    Decoded out;
    QSvgRenderer renderer(bytes);
    if (!renderer.isValid()) {
        out.error = QString::fromLatin1("not a readable SVG");
        return out;
    }
    QSize natural = renderer.defaultSize();
    if (natural.isEmpty())
        natural = QSize(64, 64);
    QSize target;
    QRectF drawn;
    if (size.isEmpty()) {
        target = natural;
    } else if (mode == Qt::KeepAspectRatioByExpanding) {
        // Drawn to cover the target and cut by the image's edges in the same pass.
        target = size;
        const QSizeF covering = QSizeF(natural).scaled(QSizeF(size), Qt::KeepAspectRatioByExpanding);
        drawn =
            QRectF(QPointF((size.width() - covering.width()) / 2, (size.height() - covering.height()) / 2),
                   covering);
    } else if (mode == kShrinkToFit) {
        target = fitsInside(natural, size) ? natural : natural.scaled(size, Qt::KeepAspectRatio);
    } else {
        target = natural.scaled(size, mode);
    }
    target = target.expandedTo(QSize(1, 1));
    if (tooManyPixels(target, limits.maxPixels)) {
        out.error = tooManyPixelsError(target, limits.maxPixels);
        return out;
    }
    if (drawn.isNull())
        drawn = QRectF(QPointF(0, 0), QSizeF(target));
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, drawn);
    painter.end();
    out.image = std::move(image);
    return out;
}

Decoded decodeRaster(const QByteArray& bytes, QSize size, Qt::AspectRatioMode mode, Limits limits) {
    Decoded out;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // The header's size is known before a pixel is decoded; formats that do not tell it are
    // held by the reader's own allocation limit.
    const QSize stated = reader.size();
    if (stated.isValid() && tooManyPixels(stated, limits.maxPixels)) {
        out.error = tooManyPixelsError(stated, limits.maxPixels);
        return out;
    }
    reader.setAllocationLimit(int(std::clamp<qint64>(limits.maxBytes / (1024 * 1024), 1, 1 << 20)));
    if (mode == kShrinkToFit && !size.isEmpty() && stated.isValid()) {
        // Decoded straight at the smaller size where the format can (JPEG decodes a fraction of
        // its pixels); the stored size is turned as the picture will be shown.
        const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
        const QSize shown = turned ? stated.transposed() : stated;
        if (!fitsInside(shown, size)) {
            const QSize scaled = shown.scaled(size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
            reader.setScaledSize(turned ? scaled.transposed() : scaled);
        }
    }
    QImage image = reader.read();
    if (image.isNull()) {
        out.error = QString::fromLatin1("not a readable image (%1)").arg(reader.errorString());
        return out;
    }
    if (mode == kShrinkToFit) {
        if (!size.isEmpty() && !fitsInside(image.size(), size))
            image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    } else if (!size.isEmpty() && image.size() != size) {
        if (mode == Qt::KeepAspectRatioByExpanding) {
            const QRect part = coverPart(image.size(), size);
            if (part.size() != image.size())
                image = image.copy(part);
            image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        } else {
            image = image.scaled(size, mode, Qt::SmoothTransformation);
        }
    }
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    out.image = std::move(image);
    return out;
}

Decoded decode(const QByteArray& bytes, QSize size, Qt::AspectRatioMode mode, Limits limits) {
    return looksLikeSvg(bytes) ? decodeSvg(bytes, size, mode, limits)
                               : decodeRaster(bytes, size, mode, limits);
}

struct FileBytes {
    QByteArray bytes;
    QString error;
};

// Whether `path` names a file whose real place, every link resolved, lies inside one of
// `folders`: "..", links and relative paths lead nowhere else.
bool liesInside(const QString& path, const QStringList& folders) {
    if (!QDir::isAbsolutePath(path))
        return false;
    const QFileInfo info(path);
    const QString real = info.canonicalFilePath();
    if (real.isEmpty() || !info.isFile())
        return false;
    for (const QString& folder : folders) {
        const QString root = QFileInfo(folder).canonicalFilePath();
        if (!root.isEmpty() && real.startsWith(root + u'/', os::kPathCase))
            return true;
    }
    return false;
}

// Bounded by the bytes read, not by the size the file system reports: devices and pipes
// report none. With `within`, only a file inside those folders is read.
FileBytes readWhole(const QString& path, qint64 limit, const std::optional<QStringList>& within) {
    FileBytes out;
    if (within && !liesInside(path, *within)) {
        out.error = QString::fromLatin1("not in a folder of the client's own");
        return out;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.error = file.errorString();
        return out;
    }
    constexpr qint64 chunk = 64 * 1024;
    for (;;) {
        const QByteArray part = file.read(qMin(chunk, limit + 1 - out.bytes.size()));
        if (part.isEmpty())
            break;
        out.bytes += part;
        if (out.bytes.size() > limit) {
            out.bytes.clear();
            out.error = QString::fromLatin1("larger than %1 bytes").arg(limit);
            return out;
        }
    }
    return out;
}

// Starts `work` for a key unless it runs already; every caller gets the same future.
template <class T, class Start>
QFuture<T> joinOrStart(QHash<QString, QFuture<T>>& running, const QString& key, Start start) {
    if (auto it = running.constFind(key); it != running.constEnd())
        return *it;
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    QFuture<T> future = promise->future();
    running.insert(key, future);
    start(promise);
    return future;
}

} // namespace

ImageLoader::ImageLoader(QNetworkAccessManager* network, QObject* parent)
    : QObject(parent), m_network(network) {
    // A few threads keep up with a scrolled history and leave the other cores (and the memory
    // that each decoding thread keeps for itself) to the rest of the client.
    m_pool.setMaxThreadCount(kDecodeThreads);
    // Decoded pictures take width × height × 4 bytes; 32 MB keeps a screenful of avatars and a few
    // banners without letting one session grow the client far past its idle size.
    setCacheLimits(32LL * 1024 * 1024, 8LL * 1024 * 1024);
}

ImageLoader::~ImageLoader() {
    *m_alive = false;
    const auto replies = m_replies;
    for (const QPointer<QNetworkReply>& reply : replies)
        if (reply)
            reply->abort();
}

ImageLoader& ImageLoader::instance() {
    AppContext& ctx = AppContext::current();
    if (ImageLoader* loader = ctx.find<ImageLoader>())
        return *loader;
    ImageLoader& loader = ctx.provide<ImageLoader>(std::make_unique<ImageLoader>());
    loader.trustFolder(chatImageFolder(ctx.config()));
    return loader;
}

void ImageLoader::trustFolder(const QString& folder) {
    if (!folder.isEmpty() && !m_trusted.contains(folder))
        m_trusted.append(folder);
}

QNetworkAccessManager& ImageLoader::network() {
    if (m_network)
        return *m_network;
    AppContext& ctx = AppContext::current();
    if (auto* nam = ctx.find<QNetworkAccessManager>())
        return *nam;
    return ctx.provide<QNetworkAccessManager>(std::make_unique<QNetworkAccessManager>());
}

QImage ImageLoader::cached(const ImageSource& source, QSize size, Qt::AspectRatioMode mode) const {
    const QImage* image = m_images.object(cacheKey(source, size, mode));
    return image ? *image : QImage();
}

bool ImageLoader::isLoading(const ImageSource& source, QSize size, Qt::AspectRatioMode mode) const {
    return m_loading.contains(cacheKey(source, size, mode));
}

QImage ImageLoader::cachedOrLoad(const ImageSource& source, QSize size, Qt::AspectRatioMode mode) {
    const QString key = cacheKey(source, size, mode);
    if (const QImage* image = m_images.object(key))
        return *image;
    if (!source.isValid() || m_failed.contains(key) || m_loading.contains(key))
        return {};
    // The failure is remembered by produce and told by `failed`; nothing to report here.
    [](ImageLoader* self, ImageSource source, QSize size, Qt::AspectRatioMode mode) -> QCoro::Task<> {
        try {
            QCoro::Task<QImage> task = self->load(source, size, mode);
            co_await std::move(task);
        } catch (const std::exception&) {
        }
    }(this, source, size, mode);
    return {};
}

bool ImageLoader::hasFailed(const ImageSource& source, QSize size, Qt::AspectRatioMode mode) const {
    return !source.isValid() || m_failed.contains(cacheKey(source, size, mode));
}

void ImageLoader::setCacheLimits(qint64 imageBytes, qint64 encodedBytes) {
    m_images.setMaxCost(costOf(imageBytes));
    m_bytes.setMaxCost(costOf(encodedBytes));
}

void ImageLoader::clear() {
    m_images.clear();
    m_bytes.clear();
    m_failed.clear();
}

void ImageLoader::setAssetRoot(const QString& root) {
    m_assetRoot = root;
}

QCoro::Task<QImage> ImageLoader::load(ImageSource source, QSize size, Qt::AspectRatioMode mode,
                                      qint64 maxDecodedBytes) {
    if (!source.isValid())
        fail(source.text(), QString::fromLatin1("not a picture address this client loads"));
    size = normalized(size);
    const qint64 maxPixels = maxDecodedBytes > 0 ? qMin(m_maxPixels, maxDecodedBytes / 4) : m_maxPixels;
    const QString key = cacheKey(source, size, mode);
    if (const QImage* image = m_images.object(key)) {
        if (tooManyPixels(image->size(), maxPixels))
            fail(source.text(), tooManyPixelsError(image->size(), maxPixels));
        co_return *image;
    }
    QFuture<QImage> future = joinOrStart(m_loading, key, [&](std::shared_ptr<QPromise<QImage>> promise) {
        // Runs on by itself; the future reports it.
        produce(key, source, size, mode, maxPixels, std::move(promise));
    });
    co_return co_await future;
}

QCoro::Task<> ImageLoader::produce(QString key, ImageSource source, QSize size, Qt::AspectRatioMode mode,
                                   qint64 maxPixels, std::shared_ptr<QPromise<QImage>> promise) {
    const std::shared_ptr<bool> alive = m_alive;
    try {
        const QByteArray bytes = co_await encodedBytes(source);
        if (!*alive)
            fail(source.text(), QString::fromLatin1("the loader was closed"));
        const Limits limits{maxPixels, maxPixels * 4};
        const Decoded decoded = co_await QtConcurrent::run(&m_pool, decode, bytes, size, mode, limits);
        if (!*alive)
            fail(source.text(), QString::fromLatin1("the loader was closed"));
        if (decoded.image.isNull())
            fail(source.text(), decoded.error);
        const QImage image = keptCopy(decoded.image);
        m_images.insert(key, new QImage(image), costOf(image.sizeInBytes()));
        m_failed.remove(key);
        m_loading.remove(key);
        promise->addResult(image);
        promise->finish();
        emit loaded(source.text());
    } catch (...) {
        const bool stillOpen = *alive;
        if (stillOpen) {
            m_loading.remove(key);
            m_failed.insert(key, new bool(true));
        }
        promise->setException(std::current_exception());
        promise->finish();
        if (stillOpen)
            emit failed(source.text());
    }
}

QCoro::Task<QByteArray> ImageLoader::encodedBytes(ImageSource source) {
    const QString key = source.key();
    if (const QByteArray* bytes = m_bytes.object(key))
        co_return *bytes;
    const std::shared_ptr<bool> alive = m_alive;
    QFuture<QByteArray> future =
        joinOrStart(m_fetching, key, [&](std::shared_ptr<QPromise<QByteArray>> promise) {
            [](ImageLoader* self, ImageSource source, QString key,
               std::shared_ptr<QPromise<QByteArray>> promise, std::shared_ptr<bool> alive) -> QCoro::Task<> {
                try {
                    // Arguments are made before each co_await: g++ 12 destroys temporaries of a
                    // conditional expression inside a co_await operand twice.
                    QByteArray bytes;
                    if (source.kind() == ImageSource::Kind::Web) {
                        bytes = co_await self->fetchNetwork(source.text());
                    } else {
                        const QString path = source.filePath(self->m_assetRoot);
                        std::optional<QStringList> within;
                        if (source.kind() == ImageSource::Kind::LocalFile)
                            within = self->m_trusted;
                        bytes = co_await self->readFile(path, source.text(), within);
                    }
                    if (!*alive)
                        fail(source.text(), QString::fromLatin1("the loader was closed"));
                    // The reads leave room to grow, often several times the picture: the cache
                    // holds (and counts) the bytes alone.
                    bytes.squeeze();
                    self->m_bytes.insert(key, new QByteArray(bytes), costOf(bytes.size()));
                    self->m_fetching.remove(key);
                    promise->addResult(bytes);
                    promise->finish();
                } catch (...) {
                    if (*alive)
                        self->m_fetching.remove(key);
                    promise->setException(std::current_exception());
                    promise->finish();
                }
            }(this, source, key, std::move(promise), alive);
        });
    co_return co_await future;
}

QCoro::Task<QByteArray> ImageLoader::fetchNetwork(QString source) {
    const std::shared_ptr<bool> alive = m_alive;
    QNetworkRequest request{QUrl(source)};
    request.setTransferTimeout(kTransferTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    QNetworkReply* reply = network().get(request);
    m_replies.append(reply);
    const qint64 limit = m_maxEncodedBytes;
    // The transfer runs on a thread of its own: the body is taken out as it arrives and counted,
    // so a body with no declared size stops at the cap instead of piling up behind it.
    reply->setReadBufferSize(kReadAhead);
    auto body = std::make_shared<QByteArray>();
    auto tooLarge = std::make_shared<bool>(false);
    auto refuse = [reply, tooLarge] {
        *tooLarge = true;
        reply->abort();
    };
    // The stall time-out restarts with every byte: a server that trickles would hold one of the
    // host's few connections for good, and the pictures queued behind it with it.
    auto overdue = std::make_shared<bool>(false);
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [reply, overdue] {
        *overdue = true;
        reply->abort();
    });
    // From the moment the request goes out, not from the moment it was queued: a picture waiting
    // for one of the host's connections has not started its transfer yet.
    connect(reply, &QNetworkReply::requestSent, deadline, [deadline, limit = m_transferDeadline] {
        if (!deadline->isActive())
            deadline->start(limit);
    });
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, limit, refuse] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > limit)
            refuse();
    });
    connect(reply, &QNetworkReply::readyRead, reply, [this, alive, source, reply, limit, refuse, body] {
        *body += reply->readAll();
        if (body->size() > limit) {
            refuse();
            return;
        }
        if (*alive) {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            emit progress(source, body->size(), length.isValid() ? length.toLongLong() : -1);
        }
    });
    co_await reply;
    reply->deleteLater();
    if (!*alive)
        fail(source, QString::fromLatin1("the loader was closed"));
    m_replies.removeAll(QPointer<QNetworkReply>(reply));
    if (*tooLarge)
        fail(source, QString::fromLatin1("larger than %1 bytes").arg(limit));
    if (*overdue)
        fail(source, QString::fromLatin1("not received within %1 ms").arg(m_transferDeadline.count()));
    if (reply->error() != QNetworkReply::NoError)
        fail(source, reply->errorString());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299)
        fail(source, QString::fromLatin1("HTTP status %1").arg(status));
    *body += reply->readAll();
    co_return std::move(*body);
}

QCoro::Task<QByteArray> ImageLoader::readFile(QString path, QString source,
                                              std::optional<QStringList> within) {
    const FileBytes file = co_await QtConcurrent::run(&m_pool, readWhole, path, m_maxEncodedBytes, within);
    if (!file.error.isEmpty())
        fail(source, file.error);
    co_return file.bytes;
}

} // namespace orvo
