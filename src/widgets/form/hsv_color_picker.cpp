#include "widgets/form/hsv_color_picker.h"

#include "theme/color_text.h"
#include "theme/theme_helper.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/theme_watch.h"

#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <functional>

namespace orvo {

namespace {

constexpr int kAreaHeight = (HsvColorPicker::kWidth * 7 + 5) / 10; // 70 % of the width
constexpr int kSliderHeight = 16;
constexpr int kTrackHeight = 10;
constexpr int kThumb = 16;
constexpr int kAreaThumb = 14;
constexpr int kCheck = 5;
const QString kHexHint = QStringLiteral("#RRGGBBAA");

// Where `position` lies between `inset` and `length - inset`, as 0..1.
qreal fraction(qreal position, int length, int inset = 0) {
    const qreal span = length - 2 * inset;
    return span <= 0 ? 0 : std::clamp((position - inset) / span, 0.0, 1.0);
}

void paintThumb(QPainter& p, QPointF centre, int size, const QColor& fill) {
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(fill);
    p.drawEllipse(centre, size / 2.0 - 1, size / 2.0 - 1);
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, size / 2.0, size / 2.0);
}

void paintChecks(QPainter& p, const QRectF& box) {
    p.save();
    p.setClipRect(box);
    p.fillRect(box, Qt::white);
    for (int y = 0; y * kCheck < box.height(); ++y)
        for (int x = y % 2; x * kCheck < box.width(); x += 2)
            p.fillRect(QRectF(box.left() + x * kCheck, box.top() + y * kCheck, kCheck, kCheck),
                       QColor(0xCC, 0xCC, 0xCC));
    p.restore();
}

// Reports a pointer press and drag as fractions of the widget's size.
class PointerArea : public QWidget {
public:
    using Pick = std::function<void(qreal x, qreal y)>;
    // `inset`: the horizontal room at each end where the pick stays at 0 or 1 (a slider's thumb).
    PointerArea(Pick pick, int inset, QWidget* parent)
        : QWidget(parent), m_pick(std::move(pick)), m_inset(inset) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override { report(e); }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (e->buttons() & Qt::LeftButton)
            report(e);
    }

private:
    void report(QMouseEvent* e) {
        if (e->buttons() & Qt::LeftButton)
            m_pick(fraction(e->position().x(), width(), m_inset), fraction(e->position().y(), height()));
    }
    Pick m_pick;
    int m_inset;
};

// The saturation-value square of one hue. Its picture is drawn once per hue and size, so a drag
// repaints only the cached image and the thumb.
class HsvArea : public PointerArea {
public:
    HsvArea(HsvColorPicker* picker, Pick pick) : PointerArea(std::move(pick), 0, picker), m_picker(picker) {
        setFixedSize(HsvColorPicker::kWidth, kAreaHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (m_cacheHue != m_picker->hue() || m_cache.size() != size())
            rebuild();
        p.drawImage(0, 0, m_cache);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF at(m_picker->saturation() * width(), (1 - m_picker->value()) * height());
        QColor opaque = m_picker->color();
        opaque.setAlpha(255);
        paintThumb(p, at, kAreaThumb, opaque);
    }

private:
    void rebuild() {
        m_cacheHue = m_picker->hue();
        m_cache = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        QPainter p(&m_cache);
        QLinearGradient across(0, 0, width(), 0);
        across.setColorAt(0, Qt::white);
        across.setColorAt(1, QColor::fromHsvF(m_cacheHue, 1, 1));
        p.fillRect(m_cache.rect(), across);
        QLinearGradient down(0, 0, 0, height());
        down.setColorAt(0, QColor(0, 0, 0, 0));
        down.setColorAt(1, Qt::black);
        p.fillRect(m_cache.rect(), down);
    }

    const HsvColorPicker* m_picker;
    QImage m_cache;
    qreal m_cacheHue = -1;
};

// A horizontal slider: the hue spectrum, or the current colour from clear to opaque over checks.
class HsvSlider : public PointerArea {
public:
    enum Kind { Hue, Alpha };
    HsvSlider(HsvColorPicker* picker, Kind kind, Pick pick)
        : PointerArea(std::move(pick), kThumb / 2, picker), m_picker(picker), m_kind(kind) {
        setFixedSize(HsvColorPicker::kWidth, kSliderHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF track(0, (height() - kTrackHeight) / 2.0, width(), kTrackHeight);
        const qreal radius = kTrackHeight / 2.0;
        QPainterPath path;
        path.addRoundedRect(track, radius, radius);
        QLinearGradient fill(track.left(), 0, track.right(), 0);
        QColor opaque = m_picker->color();
        opaque.setAlpha(255);
        qreal at = 0;
        if (m_kind == Hue) {
            for (int i = 0; i <= 6; ++i)
                fill.setColorAt(i / 6.0, QColor::fromHsvF(i == 6 ? 0.0 : i / 6.0, 1, 1));
            at = m_picker->hue();
        } else {
            p.save();
            p.setClipPath(path);
            paintChecks(p, track);
            p.restore();
            QColor clear = opaque;
            clear.setAlpha(0);
            fill.setColorAt(0, clear);
            fill.setColorAt(1, opaque);
            at = m_picker->color().alphaF();
        }
        p.fillPath(path, fill);
        const qreal x = kThumb / 2.0 + at * (width() - kThumb);
        paintThumb(p, QPointF(x, height() / 2.0), kThumb, m_picker->color());
    }

private:
    const HsvColorPicker* m_picker;
    Kind m_kind;
};

} // namespace

HsvColorPicker::HsvColorPicker(const QColor& color, QWidget* parent) : QWidget(parent) {
    setFixedWidth(kWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_area = new HsvArea(this, [this](qreal x, qreal y) { pickArea(x, 1 - y); });
    m_hueSlider = new HsvSlider(this, HsvSlider::Hue, [this](qreal x, qreal) { pickHue(x); });
    m_alphaSlider = new HsvSlider(this, HsvSlider::Alpha, [this](qreal x, qreal) { pickAlpha(x); });
    m_hex = new AppTextField(this);
    m_hex->setHintText(kHexHint);
    m_hex->lineEdit()->setMaxLength(9);
    layout->addWidget(m_area);
    layout->addSpacing(12);
    layout->addWidget(m_hueSlider);
    layout->addSpacing(8);
    layout->addWidget(m_alphaSlider);
    layout->addSpacing(12);
    layout->addWidget(m_hex);
    connect(m_hex, &AppTextField::changed, this, &HsvColorPicker::takeHexText);
    followTheme(this);
    setColor(color);
}

QRect HsvColorPicker::areaRect() const {
    return m_area->geometry();
}

QRect HsvColorPicker::hueRect() const {
    return m_hueSlider->geometry();
}

QRect HsvColorPicker::alphaRect() const {
    return m_alphaSlider->geometry();
}

void HsvColorPicker::setColor(const QColor& color) {
    m_color = color.toRgb();
    takeHsv();
    refresh(true);
}

void HsvColorPicker::takeHsv() {
    float h = 0, s = 0, v = 0;
    m_color.getHsvF(&h, &s, &v);
    if (h >= 0) // grey has no hue: keep the slider where it is
        m_hue = h;
    if (v > 0) // black has no saturation
        m_saturation = s;
    m_value = v;
}

void HsvColorPicker::pickArea(qreal saturation, qreal value) {
    m_saturation = saturation;
    m_value = value;
    const int alpha = m_color.alpha();
    m_color = QColor::fromHsvF(m_hue, m_saturation, m_value).toRgb();
    m_color.setAlpha(alpha);
    refresh(true);
    emit colorChanged(m_color);
}

void HsvColorPicker::pickHue(qreal hue) {
    m_hue = std::min(hue, 1.0 - 1e-6); // 1.0 is red again; keep the thumb at the right end
    pickArea(m_saturation, m_value);
}

void HsvColorPicker::pickAlpha(qreal alpha) {
    m_color.setAlphaF(alpha);
    refresh(true);
    emit colorChanged(m_color);
}

void HsvColorPicker::takeHexText(const QString& text) {
    const std::optional<QColor> read = ColorText::hexToColor(text.trimmed());
    if (!read)
        return;
    m_color = *read;
    takeHsv();
    refresh(false); // the user is typing: leave the text as it is
    emit colorChanged(m_color);
}

void HsvColorPicker::refresh(bool rewriteHex) {
    if (rewriteHex)
        m_hex->setText(ColorText::colorToHex(m_color));
    m_area->update();
    m_hueSlider->update();
    m_alphaSlider->update();
}

} // namespace orvo
