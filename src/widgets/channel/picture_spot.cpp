#include "widgets/channel/picture_spot.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/user/remote_picture.h"

#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {
constexpr qreal kRadius = 8;
constexpr qreal kCameraSize = 32;
} // namespace

PictureSpot::PictureSpot(Shape shape, QSize size, QWidget* parent)
    : QWidget(parent), m_shape(shape), m_size(size), m_picture(new RemotePicture(this)),
      m_camera(shellIcon(QStringLiteral("camera"))) {
    setFixedSize(size);
    connect(m_picture, &RemotePicture::changed, this, qOverload<>(&QWidget::update));
    followTheme(this);
}

void PictureSpot::setSource(const QString& source) {
    if (source == m_source && m_picture->state() != RemotePicture::State::None)
        return;
    m_source = source;
    if (source.isEmpty())
        m_picture->clear();
    else
        m_picture->load(source, (QSizeF(m_size) * devicePixelRatioF()).toSize());
    update();
}

bool PictureSpot::showsPicture() const {
    return m_picture->isReady();
}

void PictureSpot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    if (m_shape == Shape::Circle)
        shape.addEllipse(box);
    else
        shape.addRoundedRect(box, kRadius, kRadius);
    p.fillPath(shape, ThemeHelper::cardColor());
    if (m_picture->isReady()) {
        p.save();
        p.setClipPath(shape);
        RemotePicture::paintCover(p, m_picture->image(), box);
        p.restore();
    } else {
        const QRectF icon(box.center() - QPointF(kCameraSize / 2, kCameraSize / 2),
                          QSizeF(kCameraSize, kCameraSize));
        m_camera.paint(p, icon, ThemeHelper::iconColor());
    }
    p.setPen(QPen(ThemeHelper::dividerColor(), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

} // namespace orvo
