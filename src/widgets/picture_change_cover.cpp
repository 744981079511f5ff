#include "widgets/picture_change_cover.h"

#include "theme/app_theme.h"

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
    : BadgeHoverWidget(std::chrono::milliseconds(200), parent), m_picture(picture), m_text(std::move(text)) {
    m_picture->setParent(this);
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_picture->move(0, 0);
    m_cover = new CoverLayer(this, shape, this);
    m_cover->raise();
    setFixedSize(m_picture->size().expandedTo(m_picture->sizeHint()));
}

void PictureChangeCover::resizeEvent(QResizeEvent* event) {
    BadgeHoverWidget::resizeEvent(event);
    m_picture->setGeometry(rect());
    m_cover->setGeometry(rect());
}

} // namespace orvo
