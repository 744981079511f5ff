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
    if (!m_loading.contains(key) && !m_failed.contains(key)) {
        m_loading.insert(key);
        if (!m_connected) {
            m_connected = true;
            connect(&loader, &ImageLoader::loaded, this, [this] {
                if (m_view)
                    m_view->update();
            });
        }
        load(source, pixels, key);
    }
    return {};
}

QCoro::Task<> TableImages::load(QString source, QSize pixels, QString key) {
    QPointer<TableImages> self(this);
    bool failed = false;
    try {
        co_await ImageLoader::instance().load(ImageSource::web(source), pixels, Qt::KeepAspectRatioByExpanding);
    } catch (...) {
        failed = true;
        diag(QStringLiteral("表格图片加载失败: ") + exceptionText(std::current_exception()));
    }
    if (!self)
        co_return;
    m_loading.remove(key);
    if (failed)
        m_failed.insert(key);
}

} // namespace orvo
