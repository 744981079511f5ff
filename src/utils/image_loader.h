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
#include <memory>
#include <stdexcept>

class QNetworkAccessManager;
class QNetworkReply;

namespace orvo {

// An image that could not be loaded; the message names the address and the reason.
class ImageLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one image loader of the client. Sources (ImageSource says which texts become which):
//   web addresses         fetched with the context's QNetworkAccessManager
//   assets                the client's own resources (":/assets/…")
//   local files           files the user picked, read from disk
// SVG is drawn with QSvgRenderer at the requested size; other formats are decoded by QImageReader
// (the first frame of animations). A picture whose decoded size would pass maxPixels() is refused
// before it is decoded; one asked for with KeepAspectRatioByExpanding comes back at exactly the
// requested size, scaled to cover it and cut to it, so no proportion makes it larger. Decoding
// and scaling run on the thread pool; the caller's thread only waits. Decoded images are kept in
// a memory cache keyed by source, size and aspect mode, and the encoded bytes per source, so a
// second size of the same picture is not fetched again. A request that arrives while the same
// one is loading joins it.
class ImageLoader : public QObject {
    Q_OBJECT

public:
    // `network` empty: the context's QNetworkAccessManager, registered on first use when none is.
    explicit ImageLoader(QNetworkAccessManager* network = nullptr, QObject* parent = nullptr);
    ~ImageLoader() override;

    // The context's loader, registered on first use when none is.
    static ImageLoader& instance();

    // The image scaled to `size` (device pixels) with `mode`; an empty size keeps the natural
    // size. Raises ImageLoadError, also for a source of kind None.
    QCoro::Task<QImage> load(ImageSource source, QSize size = {},
                             Qt::AspectRatioMode mode = Qt::KeepAspectRatio);
    // The cached image, or a null image when it is not (yet) cached. For paint code.
    QImage cached(const ImageSource& source, QSize size = {},
                  Qt::AspectRatioMode mode = Qt::KeepAspectRatio) const;
    bool isLoading(const ImageSource& source, QSize size = {},
                   Qt::AspectRatioMode mode = Qt::KeepAspectRatio) const;

    // Memory for decoded images (default 32 MiB) and for encoded bytes (default 8 MiB).
    void setCacheLimits(qint64 imageBytes, qint64 encodedBytes);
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

signals:
    // An image of the source with this text arrived in the cache (views that paint from
    // cached() repaint).
    void loaded(const QString& source);

private:
    QCoro::Task<> produce(QString key, ImageSource source, QSize size, Qt::AspectRatioMode mode,
                          std::shared_ptr<QPromise<QImage>> promise);
    QCoro::Task<QByteArray> encodedBytes(ImageSource source);
    QCoro::Task<QByteArray> fetchNetwork(QString address);
    QCoro::Task<QByteArray> readFile(QString path, QString source);
    QNetworkAccessManager& network();

    QPointer<QNetworkAccessManager> m_network;
    QString m_assetRoot = QStringLiteral(":/");
    qint64 m_maxEncodedBytes = 32 * 1024 * 1024;
    qint64 m_maxPixels = 32 * 1024 * 1024;
    QCache<QString, QImage> m_images;
    QCache<QString, QByteArray> m_bytes;
    QHash<QString, QFuture<QImage>> m_loading;
    QHash<QString, QFuture<QByteArray>> m_fetching;
    QList<QPointer<QNetworkReply>> m_replies;
    // Cleared by the destructor; continuations check it before touching members.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace orvo
