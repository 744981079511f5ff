#include "pages/settings/personal_settings/picture_change_cover.h"

#include "theme/app_theme.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {

constexpr qreal kCoverAlpha = 0.55;
constexpr qreal kRoundedRadius = 8;

// The cover drawn above the picture; it lets every pointer event through to the frame.
class CoverLayer : public QWidget {
public:
    CoverLayer(const PictureChangeCover* frame, PictureChangeCover::Shape shape, QWidget* parent)
        : QWidget(parent), m_frame(frame), m_shape(shape) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const qreal opacity = m_frame->coverOpacity();
        if (opacity <= 0)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(opacity);
        QPainterPath shape;
        if (m_shape == PictureChangeCover::Shape::Circle)
            shape.addEllipse(QRectF(rect()));
        else
            shape.addRoundedRect(QRectF(rect()), kRoundedRadius, kRoundedRadius);
        QColor dark(Qt::black);
        dark.setAlphaF(kCoverAlpha);
        p.fillPath(shape, dark);
        QFont font = AppTheme::baseFont();
        font.setPixelSize(14);
        font.setWeight(QFont::Medium);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, m_frame->text());
    }

private:
    const PictureChangeCover* m_frame;
    PictureChangeCover::Shape m_shape;
};

} // namespace

PictureChangeCover::PictureChangeCover(QWidget* picture, QString text, Shape shape, QWidget* parent)
    : QWidget(parent), m_picture(picture), m_text(std::move(text)), m_shape(shape) {
    m_picture->setParent(this);
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_picture->move(0, 0);
    m_cover = new CoverLayer(this, m_shape, this);
    m_cover->raise();
    setFixedSize(m_picture->size().expandedTo(m_picture->sizeHint()));
    setCursor(Qt::PointingHandCursor);
    m_fade.setStartValue(0.0);
    m_fade.setEndValue(0.0);
    m_fade.setDuration(200);
    connect(&m_fade, &QVariantAnimation::valueChanged, m_cover, qOverload<>(&QWidget::update));
}

qreal PictureChangeCover::coverOpacity() const {
    if (m_fade.state() != QAbstractAnimation::Running)
        return m_hovered ? 1.0 : 0.0;
    return m_fade.currentValue().toReal();
}

void PictureChangeCover::setFadeDuration(std::chrono::milliseconds duration) {
    m_fade.setDuration(static_cast<int>(qMax<qint64>(0, duration.count())));
}

void PictureChangeCover::fadeTo(qreal target) {
    const qreal from = m_fade.state() == QAbstractAnimation::Running ? m_fade.currentValue().toReal()
                                                                     : (target > 0 ? 0.0 : 1.0);
    m_fade.stop();
    m_fade.setStartValue(from);
    m_fade.setEndValue(target);
    m_fade.start();
    m_cover->update();
}

void PictureChangeCover::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    m_hovered = true;
    fadeTo(1.0);
}

void PictureChangeCover::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    m_hovered = false;
    fadeTo(0.0);
}

void PictureChangeCover::mousePressEvent(QMouseEvent* event) {
    event->setAccepted(event->button() == Qt::LeftButton);
}

void PictureChangeCover::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void PictureChangeCover::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_picture->setGeometry(rect());
    m_cover->setGeometry(rect());
}

} // namespace orvo
