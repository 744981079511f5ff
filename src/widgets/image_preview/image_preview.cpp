#include "widgets/image_preview/image_preview.h"

#include "foundation/async.h"
#include "foundation/diag.h"
#include "theme/theme_helper.h"
#include "utils/image_loader.h"
#include "widgets/image_preview/texts.h"
#include "widgets/kit_drawing/line_icon.h"
#include "widgets/kit_drawing/line_icon_button.h"
#include "widgets/motion_curves.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/popup/custom_tooltip.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGestureEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>

namespace orvo {

namespace {

constexpr int kEdge = 20; // toolbar from the bottom, close button from the top and right
constexpr int kToolbarRadius = 30;
constexpr int kToolbarPadX = 16;
constexpr int kToolbarPadY = 8;
constexpr int kButtonSide = 48;
constexpr int kIconSide = 24;
constexpr double kToolbarOpacity = 0.7;
// Qt reports a wheel notch as 120 units; it moves the view by 100 logical pixels.
constexpr double kPixelsPerNotch = 100.0;
// Hints above the buttons, 16 px away.
const CustomTooltipOptions kTooltipAbove{false, QPoint(0, 16)};
// The close icon stays white on the dimmed window in every theme.
const QColor kCloseIconColor = Qt::white;

struct ActionInfo {
    LineIcon icon;
    const QString* tooltip;
};
const ActionInfo kActions[ImagePreview::kActionCount] = {
    {LineIcon::RotateLeft, &image_preview_texts::kRotateLeft},
    {LineIcon::RotateRight, &image_preview_texts::kRotateRight},
    {LineIcon::ZoomOut, &image_preview_texts::kZoomOut},
    {LineIcon::ZoomIn, &image_preview_texts::kZoomIn},
    {LineIcon::Reset, &image_preview_texts::kReset},
};

class Toolbar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::withOpacity(ThemeHelper::backgroundColor(), kToolbarOpacity));
        const qreal r = std::min<qreal>(kToolbarRadius, height() / 2.0);
        p.drawRoundedRect(QRectF(rect()), r, r);
    }
    // Clicks between the buttons stay on the toolbar.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
};

// A magnifier with a plus, outlined so it shows on the dimmed window and on the image.
QCursor zoomInCursor() {
    constexpr int side = 24;
    QPixmap pm(side, side);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        LineIcons::paint(p, QRectF(1, 1, side - 2, side - 2), LineIcon::ZoomIn, Qt::black);
        LineIcons::paint(p, QRectF(2, 2, side - 4, side - 4), LineIcon::ZoomIn, Qt::white);
    }
    return QCursor(pm, 10, 10);
}

QCoro::Task<> loadInto(QPointer<ImagePreview> preview, ImageSource source,
                       std::function<void(QImage)> deliver) {
    const QImage image = co_await ImageLoader::instance().load(source);
    if (!preview)
        co_return; // closed meanwhile
    deliver(image);
}

} // namespace

ImagePreview::ImagePreview(const ImageSource& source, QWidget* parent) : QWidget(parent) {
    build();
    QPointer<ImagePreview> self(this);
    fireAndForget(loadInto(self, source, [this](QImage image) { setImage(image); }),
                  image_preview_texts::kLoadFailed);
}

ImagePreview::ImagePreview(const QImage& image, QWidget* parent) : QWidget(parent) {
    build();
    setImage(image);
}

ImagePreview::~ImagePreview() {
    m_animation.stop();
}

void ImagePreview::build() {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setCursor(zoomInCursor());
    grabGesture(Qt::PinchGesture);

    m_toolbar = new Toolbar(this);
    m_toolbar->setCursor(Qt::ArrowCursor);
    auto* row = new QHBoxLayout(m_toolbar);
    row->setContentsMargins(kToolbarPadX, kToolbarPadY, kToolbarPadX, kToolbarPadY);
    row->setSpacing(0);
    for (int i = 0; i < kActionCount; ++i) {
        auto* b = new LineIconButton(kActions[i].icon, kButtonSide, kIconSide, m_toolbar);
        connect(b, &QAbstractButton::clicked, this, [this, i] { run(Action(i)); });
        row->addWidget(new CustomTooltip(b, *kActions[i].tooltip, kTooltipAbove, m_toolbar));
        m_buttons[i] = b;
    }
    m_toolbar->adjustSize();

    auto* close = new LineIconButton(LineIcon::Close, kButtonSide, kIconSide, this);
    close->setColor([] { return kCloseIconColor; });
    m_close = close;
    m_closeTip = new CustomTooltip(m_close, image_preview_texts::kClose, kTooltipAbove, this);
    connect(m_close, &QAbstractButton::clicked, this, &ImagePreview::closePreview);

    m_animation.setDuration(kAnimationMs);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setEasingCurve(easeInOutCurve());
    connect(&m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { step(value.toDouble()); });
}

ImagePreview* ImagePreview::open(QWidget* context, ImagePreview* preview) {
    OverlayHost* host = OverlayHost::of(context);
    if (!host) {
        delete preview;
        return nullptr;
    }
    ModalOptions options;
    options.barrierDismissible = true;
    options.barrierColor = QColor(0, 0, 0, kBarrierAlpha);
    options.placeCard = [](const QRect& area, const QSize&) { return area; };
    host->openModal(preview, options);
    return preview;
}

ImagePreview* ImagePreview::showImage(QWidget* context, const ImageSource& source) {
    return open(context, new ImagePreview(source));
}

ImagePreview* ImagePreview::show(QWidget* context, const QImage& image) {
    return open(context, new ImagePreview(image));
}

void ImagePreview::closePreview() {
    m_animation.stop();
    if (!OverlayHost::closeEnclosingModal(this))
        hide();
}

void ImagePreview::setImage(const QImage& image) {
    if (image.isNull())
        return;
    m_pixmap = QPixmap::fromImage(image);
    m_imageSize = image.size();
    update();
}

std::optional<QSizeF> ImagePreview::shownSize() const {
    if (!m_imageSize)
        return std::nullopt;
    return PreviewMath::fittedSize(QSizeF(*m_imageSize), windowSize());
}

void ImagePreview::run(Action action) {
    Transition t;
    switch (action) {
    case Action::ZoomIn:
        t.scale = {m_view.scale, PreviewMath::zoomInTarget(m_view.scale)};
        t.boundEachFrame = true;
        break;
    case Action::ZoomOut:
        t.scale = {m_view.scale, PreviewMath::zoomOutTarget(m_view.scale)};
        t.boundEachFrame = true;
        break;
    case Action::RotateRight:
        t.rotation = {m_view.rotation, PreviewMath::rotateRightTarget(m_view.rotation)};
        break;
    case Action::RotateLeft:
        t.rotation = {m_view.rotation, PreviewMath::rotateLeftTarget(m_view.rotation)};
        break;
    case Action::Reset: {
        const PreviewView target = PreviewMath::resetTarget();
        t.scale = {m_view.scale, target.scale};
        t.rotation = {m_view.rotation, target.rotation};
        t.offset = {m_view.offset, target.offset};
        break;
    }
    }
    animate(t);
}

void ImagePreview::animate(Transition transition) {
    // A running animation stops where it is; the new one starts from the current values.
    m_animation.stop();
    m_transition = transition;
    m_animation.setCurrentTime(0);
    m_animation.start();
}

void ImagePreview::step(double t) {
    auto lerp = [t](double a, double b) { return a + (b - a) * t; };
    if (m_transition.scale)
        m_view.scale = lerp(m_transition.scale->first, m_transition.scale->second);
    if (m_transition.rotation)
        m_view.rotation = lerp(m_transition.rotation->first, m_transition.rotation->second);
    if (m_transition.offset) {
        const auto& [from, to] = *m_transition.offset;
        m_view.offset = from + (to - from) * t;
    }
    if (m_transition.boundEachFrame)
        m_view.offset =
            PreviewMath::boundOffset(m_view.offset, m_view.scale, m_view.rotation, shownSize(), windowSize());
    update();
}

bool ImagePreview::event(QEvent* event) {
    if (event->type() == QEvent::Gesture) {
        gesture(static_cast<QGestureEvent*>(event));
        return true;
    }
    if (event->type() == QEvent::NativeGesture) {
        auto* native = static_cast<QNativeGestureEvent*>(event);
        switch (native->gestureType()) {
        case Qt::BeginNativeGesture:
            m_baseScale = m_view.scale;
            m_nativeZoom = 1.0;
            return true;
        case Qt::ZoomNativeGesture:
            m_nativeZoom *= 1.0 + native->value();
            m_view =
                PreviewMath::gestureUpdate(m_view, m_baseScale, m_nativeZoom, {}, shownSize(), windowSize());
            update();
            return true;
        default:
            break;
        }
    }
    return QWidget::event(event);
}

void ImagePreview::gesture(QGestureEvent* event) {
    auto* pinch = static_cast<QPinchGesture*>(event->gesture(Qt::PinchGesture));
    if (!pinch)
        return;
    if (pinch->state() == Qt::GestureStarted)
        m_baseScale = m_view.scale;
    const QPointF delta = pinch->centerPoint() - pinch->lastCenterPoint();
    m_view = PreviewMath::gestureUpdate(m_view, m_baseScale, pinch->totalScaleFactor(), delta, shownSize(),
                                        windowSize());
    event->accept(pinch);
    update();
}

void ImagePreview::paintEvent(QPaintEvent*) {
    if (m_pixmap.isNull())
        return;
    const std::optional<QSizeF> shown = shownSize();
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(PreviewMath::imageTransform(m_view, windowSize()));
    p.drawPixmap(QRectF(-shown->width() / 2, -shown->height() / 2, shown->width(), shown->height()), m_pixmap,
                 QRectF(m_pixmap.rect()));
}

void ImagePreview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeChrome();
}

void ImagePreview::placeChrome() {
    const QSize bar = m_toolbar->sizeHint();
    m_toolbar->setGeometry((width() - bar.width()) / 2, height() - kEdge - bar.height(), bar.width(),
                           bar.height());
    m_closeTip->adjustSize();
    m_closeTip->move(width() - kEdge - m_closeTip->width(), kEdge);
}

void ImagePreview::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
    m_moved = false;
    m_pressPos = m_lastPos = event->position();
    const std::optional<QSizeF> shown = shownSize();
    m_pressOnImage = shown && PreviewMath::hitsImage(event->position(), m_view, *shown, windowSize());
    if (m_pressOnImage)
        m_baseScale = m_view.scale;
    event->accept();
}

void ImagePreview::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressed)
        return;
    if ((event->position() - m_pressPos).manhattanLength() >= QApplication::startDragDistance())
        m_moved = true;
    if (m_pressOnImage && m_moved) {
        m_animation.stop();
        m_view = PreviewMath::gestureUpdate(m_view, m_baseScale, 1.0, event->position() - m_lastPos,
                                            shownSize(), windowSize());
        update();
    }
    m_lastPos = event->position();
}

void ImagePreview::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    // A click on the dimmed area closes the viewer; one on the image does nothing.
    if (!m_moved && !m_pressOnImage)
        closePreview();
}

void ImagePreview::wheelEvent(QWheelEvent* event) {
    // Positive when scrolling down, in logical pixels.
    const double dy = !event->pixelDelta().isNull() ? -event->pixelDelta().y()
                                                    : -event->angleDelta().y() / 120.0 * kPixelsPerNotch;
    if (dy == 0)
        return;
    m_view.scale = PreviewMath::wheelScale(m_view.scale, dy);
    m_view.offset =
        PreviewMath::boundOffset(m_view.offset, m_view.scale, m_view.rotation, shownSize(), windowSize());
    update();
    event->accept();
}

} // namespace orvo
