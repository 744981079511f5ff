#include "widgets/table/table_images.h"

#include "foundation/async.h"
#include "utils/image_loader.h"

namespace orvo {

TableImages::TableImages(QWidget* view) : QObject(view), m_view(view) {}

QImage TableImages::get(const QString& source, int size) {
    const qreal dpr = m_view ? m_view->devicePixelRatioF() : 1.0;
    const QSize pixels = QSize(size, size) * dpr;
    const ImageSource picture = ImageSource::web(source);
    if (!picture.isValid())
        return {};
    ImageLoader& loader = ImageLoader::instance();
    const QImage image = loader.cached(picture, pixels, Qt::KeepAspectRatioByExpanding);
    if (!image.isNull())
        return image;
    const QString key = source + u'@' + QString::number(pixels.width());
    if (!m_requested.contains(key)) {
        m_requested.insert(key);
        if (!m_connected) {
            m_connected = true;
            connect(&loader, &ImageLoader::loaded, this, [this] {
                if (m_view)
                    m_view->update();
            });
        }
        fireAndForget(loader.load(picture, pixels, Qt::KeepAspectRatioByExpanding),
                      QStringLiteral("表格图片加载失败"));
    }
    return {};
}

} // namespace orvo
