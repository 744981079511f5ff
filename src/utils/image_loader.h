#pragma once

#include "utils/image_source.h"

#include <QCache>
#include <QCoro/QCoroTask>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

class QNetworkAccessManager;
class QNetworkReply;

namespace orvo {

// Scales like Qt::KeepAspectRatio but never beyond the natural size: a picture shown at its own
// size up to a bound (message pictures). A value of Qt::AspectRatioMode's own range, which only
// the loader reads.
inline constexpr Qt::AspectRatioMode kShrinkToFit =
    static_cast<Qt::AspectRatioMode>(Qt::KeepAspectRatioByExpanding + 1);

// An image that could not be loaded; the message names the address and the reason.
class ImageLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one image loader of the client. Sources (ImageSource says which texts become which):
//   web addresses         fetched with the context's QNetworkAccessManager, without any header of
//                         the API client, at most 5 redirects and none to a less safe scheme;
//                         given up after 30 s without a byte, and after transferDeadline() whole
//   assets                the client's own resources (":/assets/…")
//   local files           read only when the file's real place (links resolved) lies inside a
//                         folder the client trusts as its own (trustFolder); the context's
//                         loader trusts the chat image folder
//   picked files          the file the user has just picked, read wherever it lies
// SVG is drawn with QSvgRenderer at the requested size; other formats are decoded by QImageReader
// (the first frame of animations). A picture whose decoded size would pass maxPixels() is refused
// before it is decoded; one asked for with KeepAspectRatioByExpanding comes back at exactly the
// requested size, scaled to cover it and cut to it, so no proportion makes it larger. Decoding,
// scaling and file reads run on a pool of a few threads of the loader's own; the caller's thread
// only waits. Decoded images are kept in a memory cache keyed by source, size and aspect mode,
// and the encoded bytes per source, so a second size of the same picture is not fetched again. A
// request that arrives while the same one is loading joins it.
class ImageLoader : public QObject {
    Q_OBJECT

public:
    // `network` empty: the context's QNetworkAccessManager, registered on first use when none is.
    explicit ImageLoader(QNetworkAccessManager* network = nullptr, QObject* parent = nullptr);
    ~ImageLoader() override;

    // The context's loader, registered on first use when none is.
    static ImageLoader& instance();

    // The image scaled to `size` (device pixels) with `mode`; an empty size keeps the natural
    // size. `maxDecodedBytes` (0: the loader's own limit) lowers the limit of the decoded picture
    // for this call. Raises ImageLoadError, also for a source of kind None and for a local file
    // outside the trusted folders.
    QCoro::Task<QImage> load(ImageSource source, QSize size = {},
                             Qt::AspectRatioMode mode = Qt::KeepAspectRatio, qint64 maxDecodedBytes = 0);
    // The cached image, or a null image when it is not (yet) cached. For paint code.
    QImage cached(const ImageSource& source, QSize size = {},
                  Qt::AspectRatioMode mode = Qt::KeepAspectRatio) const;
    bool isLoading(const ImageSource& source, QSize size = {},
                   Qt::AspectRatioMode mode = Qt::KeepAspectRatio) const;
    // For paint code: the cached image, or a null image after asking for it. A load already
    // running is joined, and a picture that failed is not asked for again until clear(): a list
    // that paints a broken picture sixty times a second sends no request for it. `loaded` and
    // `failed` tell when to paint again.
    QImage cachedOrLoad(const ImageSource& source, QSize size = {},
                        Qt::AspectRatioMode mode = Qt::KeepAspectRatio);
    // The last load of this picture failed.
    bool hasFailed(const ImageSource& source, QSize size = {},
                   Qt::AspectRatioMode mode = Qt::KeepAspectRatio) const;

    // Local files are read only inside these folders (and their subfolders). A folder that does
    // not exist yet is trusted once it does.
    void trustFolder(const QString& folder);
    const QStringList& trustedFolders() const { return m_trusted; }

    // Memory for decoded images (default 32 MiB) and for encoded bytes (default 8 MiB).
    void setCacheLimits(qint64 imageBytes, qint64 encodedBytes);
    // What the decoded images in the cache take now, in bytes (rounded to KiB).
    qint64 cachedImageBytes() const { return qint64(m_images.totalCost()) * 1024; }
    // What the encoded bytes in the cache take now, in bytes (rounded to KiB).
    qint64 cachedEncodedBytes() const { return qint64(m_bytes.totalCost()) * 1024; }
    void clear();
    // Folder that holds "assets/…" (default ":/", the resources); tests point it elsewhere.
    void setAssetRoot(const QString& root);
    // Largest encoded image accepted from the network or a file (default 32 MiB), counted in
    // bytes received or read, whatever size the server or the file system reports.
    void setMaxEncodedBytes(qint64 bytes) { m_maxEncodedBytes = bytes; }
    // Largest decoded picture in pixels (default 32 Mi: 128 MiB at four bytes a pixel). Raster
    // pictures are measured from their header, SVG from its stated size, before decoding.
    void setMaxPixels(qint64 pixels) { m_maxPixels = pixels; }
    qint64 maxPixels() const { return m_maxPixels; }
    // Longest time one picture may take to arrive, however steadily its bytes come (default
    // 60 s), so a slow one frees its connection for the others of its host.
    void setTransferDeadline(std::chrono::milliseconds deadline) { m_transferDeadline = deadline; }
    std::chrono::milliseconds transferDeadline() const { return m_transferDeadline; }

signals:
    // An image of the source with this text arrived in the cache (views that paint from
    // cached() repaint).
    void loaded(const QString& source);
    // A load of the source with this text failed.
    void failed(const QString& source);
    // Bytes of a web address's picture arrived: `received` so far of `expected` (the declared
    // length, -1 while unknown). One fetch per address, so every load joined to it sees these.
    void progress(const QString& source, qint64 received, qint64 expected);

private:
    QCoro::Task<> produce(QString key, ImageSource source, QSize size, Qt::AspectRatioMode mode,
                          qint64 maxPixels, std::shared_ptr<QPromise<QImage>> promise);
    QCoro::Task<QByteArray> encodedBytes(ImageSource source);
    QCoro::Task<QByteArray> fetchNetwork(QString address);
    QCoro::Task<QByteArray> readFile(QString path, QString source, std::optional<QStringList> within);
    QNetworkAccessManager& network();

    QPointer<QNetworkAccessManager> m_network;
    QString m_assetRoot = QStringLiteral(":/");
    QStringList m_trusted;
    qint64 m_maxEncodedBytes = 32 * 1024 * 1024;
    qint64 m_maxPixels = 32 * 1024 * 1024;
    std::chrono::milliseconds m_transferDeadline{60'000};
    QCache<QString, QImage> m_images;
    QCache<QString, QByteArray> m_bytes;
    QCache<QString, bool> m_failed{1024};
    QThreadPool m_pool; // decoding and file reads
    QHash<QString, QFuture<QImage>> m_loading;
    QHash<QString, QFuture<QByteArray>> m_fetching;
    QList<QPointer<QNetworkReply>> m_replies;
    // Cleared by the destructor; continuations check it before touching members.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace orvo
