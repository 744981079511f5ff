#include "widgets/game/cover_picture.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

namespace orvo {

namespace {

// How long a box's size must rest before the picture is scaled to it again.
constexpr int kSettleMs = 150;

} // namespace

CoverPicture::CoverPicture(QWidget* owner, Fit fit)
    : QObject(owner), m_owner(owner), m_fit(fit), m_picture(new RemotePicture(this)) {
    connect(m_picture, &RemotePicture::changed, this, &CoverPicture::keep);
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &CoverPicture::request);
}

void CoverPicture::setSource(const ImageSource& source) {
    if (!(source == m_source))
        m_shown = QImage();
    m_source = source;
    request();
}

void CoverPicture::keep() {
    if (m_picture->isReady())
        m_shown = m_picture->image();
    m_owner->update();
}

void CoverPicture::setBoxSize(QSize size) {
    if (size == m_box)
        return;
    const bool first = m_box.isEmpty();
    m_box = size;
    if (first)
        request();
    else
        m_settle.start();
}

void CoverPicture::request() {
    if (m_box.isEmpty())
        return;
    const qreal ratio = m_owner->devicePixelRatioF();
    const QSize device(int(std::ceil(m_box.width() * ratio)), int(std::ceil(m_box.height() * ratio)));
    m_picture->load(m_source, device,
                    m_fit == Fit::Cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
}

bool CoverPicture::paint(QPainter& painter, const QRectF& target) const {
    if (m_shown.isNull())
        return false;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_fit == Fit::Cover)
        RemotePicture::paintCover(painter, m_shown, target);
    else
        RemotePicture::paintContain(painter, m_shown, target);
    painter.restore();
    return true;
}

qreal CoverPicture::aspectRatio() const {
    return m_shown.isNull() || m_shown.height() == 0 ? 0.0 : qreal(m_shown.width()) / m_shown.height();
}

} // namespace orvo
