#include "widgets/image_picker/image_cropper.h"

#include "theme/theme_helper.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace orvo {

namespace {

constexpr double kHandleReach = 14; // how near a corner a press resizes, in view pixels
constexpr double kHandleLength = 14;
constexpr double kOutsideDim = 0.55;
// The selection frame and guides are drawn light on the dimmed picture in every theme.
const QColor kFrameColor = Qt::white;
const QColor kDimColor = Qt::black;

} // namespace

ImageCropper::ImageCropper(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setMinimumSize(120, 120);
}

void ImageCropper::setImage(const QImage& source) {
    m_source = source;
    refreshDisplay();
    resetSelection();
}

void ImageCropper::setAspectRatio(double aspect) {
    if (aspect <= 0)
        return;
    m_aspect = aspect;
    resetSelection();
}

void ImageCropper::setCircleGuide(bool on) {
    m_circle = on;
    update();
}

void ImageCropper::setQuarterTurns(int turns) {
    turns = ((turns % 4) + 4) % 4;
    if (turns == m_turns)
        return;
    m_turns = turns;
    refreshDisplay();
    resetSelection();
}

QSize ImageCropper::turnedSize() const {
    return CropMath::turnedSize(m_source.size(), m_turns);
}

QRect ImageCropper::selectionPixels() const {
    return CropMath::pixelRect(m_selection, turnedSize());
}

void ImageCropper::setSelection(const QRectF& selection) {
    m_selection = selection;
    update();
}

void ImageCropper::resetSelection() {
    m_selection = CropMath::initialSelection(QSizeF(turnedSize()), m_aspect);
    update();
}

QRectF ImageCropper::imageRect() const {
    const QSizeF turned(turnedSize());
    if (turned.isEmpty())
        return {};
    const QSizeF shown = turned.scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return {(width() - shown.width()) / 2, (height() - shown.height()) / 2, shown.width(), shown.height()};
}

void ImageCropper::refreshDisplay() {
    m_display = {};
    if (m_source.isNull() || width() <= 0 || height() <= 0)
        return;
    // Turn the picture at the size it is shown: cheap, and the source stays untouched.
    const qreal dpr = devicePixelRatioF();
    const QSize target = (imageRect().size() * dpr).toSize().expandedTo(QSize(1, 1));
    const QSize before = m_turns % 2 == 0 ? target : target.transposed();
    QImage scaled = m_source.scaled(before, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (m_turns != 0)
        scaled = scaled.transformed(QTransform().rotate(90.0 * m_turns));
    m_display = QPixmap::fromImage(scaled);
    m_display.setDevicePixelRatio(dpr);
}

QPointF ImageCropper::toImage(const QPointF& view) const {
    const QRectF r = imageRect();
    if (r.isEmpty())
        return {};
    const double s = r.width() / turnedSize().width();
    return (view - r.topLeft()) / s;
}

QRectF ImageCropper::toView(const QRectF& image) const {
    const QRectF r = imageRect();
    if (r.isEmpty())
        return {};
    const double s = r.width() / turnedSize().width();
    return {r.left() + image.left() * s, r.top() + image.top() * s, image.width() * s, image.height() * s};
}

std::optional<CropMath::Corner> ImageCropper::cornerAt(const QPointF& view) const {
    const QRectF sel = toView(m_selection);
    const std::pair<QPointF, CropMath::Corner> corners[] = {
        {sel.topLeft(), CropMath::Corner::TopLeft},
        {sel.topRight(), CropMath::Corner::TopRight},
        {sel.bottomLeft(), CropMath::Corner::BottomLeft},
        {sel.bottomRight(), CropMath::Corner::BottomRight},
    };
    for (const auto& [point, corner] : corners)
        if (std::abs(point.x() - view.x()) <= kHandleReach && std::abs(point.y() - view.y()) <= kHandleReach)
            return corner;
    return std::nullopt;
}

void ImageCropper::updateCursor(const QPointF& view) {
    if (const auto corner = cornerAt(view)) {
        const bool main = *corner == CropMath::Corner::TopLeft || *corner == CropMath::Corner::BottomRight;
        setCursor(main ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
    } else if (toView(m_selection).contains(view)) {
        setCursor(Qt::SizeAllCursor);
    } else {
        unsetCursor();
    }
}

void ImageCropper::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_source.isNull())
        return;
    const QPointF pos = event->position();
    if (const auto corner = cornerAt(pos)) {
        m_drag = Drag::Resize;
        m_corner = *corner;
    } else if (toView(m_selection).contains(pos)) {
        m_drag = Drag::Move;
    }
    m_last = pos;
}

void ImageCropper::mouseMoveEvent(QMouseEvent* event) {
    const QPointF pos = event->position();
    const QSizeF turned(turnedSize());
    switch (m_drag) {
    case Drag::Move:
        m_selection = CropMath::moveSelection(m_selection, toImage(pos) - toImage(m_last), turned);
        update();
        break;
    case Drag::Resize:
        m_selection = CropMath::resizeSelection(m_selection, m_corner, toImage(pos), m_aspect, turned);
        update();
        break;
    case Drag::None:
        updateCursor(pos);
        break;
    }
    m_last = pos;
}

void ImageCropper::mouseReleaseEvent(QMouseEvent*) {
    m_drag = Drag::None;
}

void ImageCropper::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    refreshDisplay();
}

void ImageCropper::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), ThemeHelper::backgroundColor());
    if (m_display.isNull())
        return;
    const QRectF image = imageRect();
    p.drawPixmap(image, m_display, QRectF(QPointF(0, 0), QSizeF(m_display.size())));

    const QRectF sel = toView(m_selection);
    QPainterPath outside;
    outside.addRect(image);
    QPainterPath inside;
    inside.addRect(sel);
    QColor dim = kDimColor;
    dim.setAlphaF(kOutsideDim);
    p.fillPath(outside.subtracted(inside), dim);

    p.setPen(QPen(kFrameColor, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(sel);
    if (m_circle) {
        p.setPen(QPen(kFrameColor, 1.2, Qt::DashLine));
        p.drawEllipse(sel);
    }
    // Corner handles.
    p.setPen(QPen(kFrameColor, 3, Qt::SolidLine, Qt::SquareCap));
    const double l = std::min(kHandleLength, std::min(sel.width(), sel.height()) / 3);
    const QPointF tl = sel.topLeft(), tr = sel.topRight(), bl = sel.bottomLeft(), br = sel.bottomRight();
    p.drawLine(tl, tl + QPointF(l, 0));
    p.drawLine(tl, tl + QPointF(0, l));
    p.drawLine(tr, tr - QPointF(l, 0));
    p.drawLine(tr, tr + QPointF(0, l));
    p.drawLine(bl, bl + QPointF(l, 0));
    p.drawLine(bl, bl - QPointF(0, l));
    p.drawLine(br, br - QPointF(l, 0));
    p.drawLine(br, br - QPointF(0, l));
}

} // namespace orvo
