#include "widgets/toast/toast_widget.h"

#include "theme/app_theme.h"
#include "widgets/toast/toast_colors.h"

#include <QEasingCurve>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace orvo {

namespace {

constexpr int kRightMargin = 16;
constexpr int kMaxBoxWidth = 400;
constexpr int kPadX = 16;
constexpr int kPadY = 12;
constexpr int kIconSize = 20;
constexpr int kIconGap = 8;
constexpr int kRadius = 8;
constexpr int kShadowBlur = 8;
constexpr int kShadowOffsetY = 2;
constexpr int kMaxLines = 2;
constexpr int kTextPixelSize = 14;
// Room around the box for its shadow.
constexpr int kMargin = kShadowBlur + kShadowOffsetY;

QFont toastFont() {
    QFont f = AppTheme::baseFont();
    f.setPixelSize(kTextPixelSize);
    return f;
}

} // namespace

ToastWidget::ToastWidget(ToastKind kind, const QString& text, ToastTimings timings, QWidget* layer)
    : QWidget(layer), m_kind(kind), m_text(text), m_timings(timings) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFont(toastFont());
    layoutText();
    // Runs 0 -> 1 to slide in; to slide out it runs again from the reached value down to 0.
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_progress = v.toReal();
        relayout();
        update();
    });
    connect(&m_animation, &QVariantAnimation::finished, this, [this] {
        if (m_leaving)
            emit gone(this);
    });
    m_displayTimer.setSingleShot(true);
    connect(&m_displayTimer, &QTimer::timeout, this, &ToastWidget::leave);
}

QColor ToastWidget::background(ToastKind kind) {
    switch (kind) {
    case ToastKind::Success:
        return QColor::fromRgba(toast_colors::kSuccess);
    case ToastKind::Error:
        return QColor::fromRgba(toast_colors::kError);
    case ToastKind::Warning:
        return QColor::fromRgba(toast_colors::kWarning);
    case ToastKind::Info:
        break;
    }
    return QColor::fromRgba(toast_colors::kInfo);
}

void ToastWidget::layoutText() {
    const QFontMetricsF fm(font());
    const qreal maxWidth = kMaxBoxWidth - 2 * kPadX - kIconSize - kIconGap;
    QTextLayout layout(m_text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal widest = 0;
    m_lines.clear();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(maxWidth);
        if (m_lines.size() == kMaxLines - 1) {
            // The last line takes the rest of the text, cut with an ellipsis.
            const QString rest = m_text.mid(line.textStart()).simplified();
            m_lines << fm.elidedText(rest, Qt::ElideRight, maxWidth);
            widest = qMax(widest, fm.horizontalAdvance(m_lines.last()));
            break;
        }
        m_lines << m_text.mid(line.textStart(), line.textLength()).trimmed();
        widest = qMax(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    if (m_lines.isEmpty())
        m_lines << QString();
    const qreal textHeight = m_lines.size() * fm.height();
    m_boxSize = QSize(qCeil(qMin(maxWidth, widest)) + 2 * kPadX + kIconSize + kIconGap,
                      qCeil(qMax<qreal>(kIconSize, textHeight)) + 2 * kPadY);
}

void ToastWidget::setBottomOffset(qreal bottom) {
    m_bottom = bottom;
    relayout();
}

QRect ToastWidget::boxGeometry() const {
    const QWidget* layer = parentWidget();
    const int width = layer ? layer->width() : 0;
    const int height = layer ? layer->height() : 0;
    return QRect(
        QPoint(width - kRightMargin - m_boxSize.width(), qRound(height - m_bottom - m_boxSize.height())),
        m_boxSize);
}

void ToastWidget::relayout() {
    const qreal eased = QEasingCurve(QEasingCurve::OutQuad).valueForProgress(m_progress);
    const int slide = qRound(m_boxSize.width() * (1.0 - eased));
    setGeometry(boxGeometry().translated(slide, 0).adjusted(-kMargin, -kMargin, kMargin, kMargin));
}

void ToastWidget::start() {
    relayout();
    show();
    m_displayTimer.start(m_timings.display);
    if (m_timings.slide.count() <= 0) {
        m_progress = 1.0;
        relayout();
        return;
    }
    m_animation.setDuration(static_cast<int>(m_timings.slide.count()));
    m_animation.start();
}

void ToastWidget::leave() {
    if (m_leaving)
        return;
    m_leaving = true;
    if (m_timings.slide.count() <= 0) {
        m_progress = 0.0;
        emit gone(this);
        return;
    }
    // Out from wherever the slide in got to.
    m_animation.stop();
    m_animation.setDuration(qMax(1, qRound(m_timings.slide.count() * m_progress)));
    m_animation.setStartValue(m_progress);
    m_animation.setEndValue(0.0);
    m_animation.start();
}

void ToastWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(m_progress);
    const QRectF box(QPointF(kMargin, kMargin), QSizeF(m_boxSize));

    // A soft shadow: rings of falling alpha around the box, offset downwards.
    const QColor shadow = QColor::fromRgba(toast_colors::kShadow);
    p.setPen(Qt::NoPen);
    for (int i = kShadowBlur; i > 0; i -= 2) {
        QColor ring = shadow;
        ring.setAlphaF(shadow.alphaF() * (1.0f - float(i) / (kShadowBlur + 1)) * 0.5f);
        p.setBrush(ring);
        const qreal grow = i / 2.0;
        p.drawRoundedRect(box.translated(0, kShadowOffsetY).adjusted(-grow, -grow, grow, grow),
                          kRadius + grow, kRadius + grow);
    }

    p.setBrush(background(m_kind));
    p.drawRoundedRect(box, kRadius, kRadius);
    paintIcon(p, box);

    p.setPen(QColor::fromRgba(toast_colors::kForeground));
    const QFontMetricsF fm(font());
    const qreal textLeft = box.left() + kPadX + kIconSize + kIconGap;
    const qreal textHeight = m_lines.size() * fm.height();
    qreal baseline = box.center().y() - textHeight / 2 + fm.ascent();
    for (const QString& line : m_lines) {
        p.drawText(QPointF(textLeft, baseline), line);
        baseline += fm.height();
    }
}

void ToastWidget::paintIcon(QPainter& p, const QRectF& box) const {
    const QRectF icon(box.left() + kPadX, box.center().y() - kIconSize / 2.0, kIconSize, kIconSize);
    p.save();
    p.translate(icon.topLeft());
    QPen pen(QColor::fromRgba(toast_colors::kForeground), 1.8);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QPointF centre(10, 10);
    auto dot = [&](QPointF at) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(pen.color());
        p.drawEllipse(at, 1.2, 1.2);
        p.restore();
    };
    switch (m_kind) {
    case ToastKind::Success: {
        p.drawEllipse(centre, 8.5, 8.5);
        QPainterPath check;
        check.moveTo(6.2, 10.2);
        check.lineTo(8.9, 12.9);
        check.lineTo(13.9, 7.6);
        p.drawPath(check);
        break;
    }
    case ToastKind::Error:
        p.drawEllipse(centre, 8.5, 8.5);
        p.drawLine(QPointF(10, 5.8), QPointF(10, 11.2));
        dot(QPointF(10, 14.2));
        break;
    case ToastKind::Warning: {
        QPainterPath triangle;
        triangle.moveTo(10, 2.2);
        triangle.lineTo(18.6, 17.2);
        triangle.lineTo(1.4, 17.2);
        triangle.closeSubpath();
        p.drawPath(triangle);
        p.drawLine(QPointF(10, 7.8), QPointF(10, 11.8));
        dot(QPointF(10, 14.5));
        break;
    }
    case ToastKind::Info:
        p.drawEllipse(centre, 8.5, 8.5);
        dot(QPointF(10, 6.2));
        p.drawLine(QPointF(10, 9.2), QPointF(10, 14.2));
        break;
    }
    p.restore();
}

} // namespace orvo
