#include "widgets/user/remote_picture.h"

#include "foundation/async.h"
#include "utils/image_loader.h"

#include <QPainter>
#include <QPointer>

namespace orvo {

RemotePicture::RemotePicture(QObject* parent) : QObject(parent) {}

void RemotePicture::load(const ImageSource& source, QSize deviceSize, Qt::AspectRatioMode mode) {
    if (m_state != State::None && source == m_source && deviceSize == m_size && mode == m_mode)
        return;
    m_source = source;
    m_size = deviceSize;
    m_mode = mode;
    m_image = QImage();
    const std::uint64_t ticket = m_generation.next();
    if (!source.isValid()) {
        m_state = State::Failed;
        emit changed();
        return;
    }
    ImageLoader& loader = ImageLoader::instance();
    const QImage cached = loader.cached(source, deviceSize, mode);
    if (!cached.isNull()) {
        m_image = cached;
        m_state = State::Ready;
        emit changed();
        return;
    }
    m_state = State::Loading;
    emit changed();
    fireAndForget(run(source, deviceSize, mode, ticket), QStringLiteral("加载图片失败"));
}

void RemotePicture::clear() {
    m_generation.invalidate();
    m_state = State::None;
    m_image = QImage();
    m_source = ImageSource();
    m_size = QSize();
    emit changed();
}

QCoro::Task<> RemotePicture::run(ImageSource source, QSize size, Qt::AspectRatioMode mode,
                                 std::uint64_t ticket) {
    QPointer<RemotePicture> self(this);
    QImage image;
    try {
        image = co_await ImageLoader::instance().load(source, size, mode);
    } catch (const std::exception&) {
        // A broken picture shows the owner's placeholder; nothing to tell the user.
    }
    if (!self || !m_generation.isCurrent(ticket))
        co_return;
    m_image = image;
    m_state = image.isNull() ? State::Failed : State::Ready;
    emit changed();
}

void RemotePicture::paintCover(QPainter& painter, const QImage& image, const QRectF& target) {
    if (image.isNull() || target.isEmpty())
        return;
    const QSizeF scaled = QSizeF(image.size()).scaled(target.size(), Qt::KeepAspectRatioByExpanding);
    const qreal sx = image.width() / scaled.width();
    const qreal sy = image.height() / scaled.height();
    const QSizeF visible(target.width() * sx, target.height() * sy);
    const QRectF source(
        QPointF((image.width() - visible.width()) / 2, (image.height() - visible.height()) / 2), visible);
    painter.drawImage(target, image, source);
}

void RemotePicture::paintContain(QPainter& painter, const QImage& image, const QRectF& target) {
    if (image.isNull() || target.isEmpty())
        return;
    const QSizeF fitted = QSizeF(image.size()).scaled(target.size(), Qt::KeepAspectRatio);
    QRectF box(QPointF(0, 0), fitted);
    box.moveCenter(target.center());
    painter.drawImage(box, image);
}

} // namespace orvo
