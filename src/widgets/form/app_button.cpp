#include "widgets/form/app_button.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/form/texts.h"
#include "widgets/form/theme_watch.h"

#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace {

constexpr int kIconGap = 8;
constexpr qreal kDefaultGlyph = 20; // spinner and icon without a fixed height
constexpr qreal kDefaultStroke = 2;
constexpr qreal kDefaultSpinnerGap = 8;
constexpr int kSpinMs = 1000;

} // namespace

AppButton::AppButton(const QString& text, QWidget* parent)
    : QWidget(parent), m_text(text), m_loadingText(form_texts::kLoading) {
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_font = AppTheme::baseFont();
    m_font.setPixelSize(14);
    m_spin.setStartValue(0.0);
    m_spin.setEndValue(360.0);
    m_spin.setDuration(kSpinMs);
    m_spin.setLoopCount(-1);
    connect(&m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_angle = v.toReal();
        update();
    });
    m_shadow = new QGraphicsDropShadowEffect(this);
    m_shadow->setBlurRadius(6);
    m_shadow->setOffset(0, 1);
    m_shadow->setColor(QColor(0, 0, 0, 70));
    m_shadow->setEnabled(false);
    setGraphicsEffect(m_shadow);
    followTheme(this);
    refresh();
}

AppButton* AppButton::loadMore(const QString& text, bool isLoading, std::function<void()> onPressed,
                               QWidget* parent) {
    auto* button = new AppButton(text, parent);
    button->setButtonWidth(200);
    button->setLoadingText(form_texts::kLoadingMore);
    button->setPadding(QMargins(0, 12, 0, 12));
    button->setBorderRadius(4);
    button->setFontSize(14);
    button->setOnPressed(std::move(onPressed));
    button->setLoading(isLoading);
    return button;
}

void AppButton::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    applySize();
}

void AppButton::setOnPressed(std::function<void()> action) {
    m_onPressed = std::move(action);
    refresh();
}

void AppButton::setLoading(bool loading) {
    if (loading == m_loading)
        return;
    m_loading = loading;
    updateSpinner();
    applySize();
    refresh();
}

void AppButton::setLoadingText(const QString& text) {
    m_loadingText = text;
    applySize();
}

void AppButton::setIcon(const QIcon& icon) {
    m_icon.setIcon(icon);
    applySize();
}

void AppButton::setButtonWidth(std::optional<int> width) {
    m_width = width;
    applySize();
}

void AppButton::setButtonHeight(std::optional<int> height) {
    m_height = height;
    applySize();
}

void AppButton::setButtonSize(int width, int height) {
    m_width = width;
    m_height = height;
    applySize();
}

void AppButton::setBackgroundColor(std::optional<QColor> color) {
    m_background = color;
    update();
}

void AppButton::setTextColor(std::optional<QColor> color) {
    m_textColor = color;
    update();
}

void AppButton::setBorderColor(std::optional<QColor> color) {
    m_borderColor = color;
    update();
}

void AppButton::setBorderRadius(qreal radius) {
    m_radius = radius;
    update();
}

void AppButton::setPadding(const QMargins& padding) {
    m_padding = padding;
    applySize();
}

void AppButton::setFontSize(int pixels) {
    m_font.setPixelSize(pixels);
    applySize();
}

bool AppButton::isActive() const {
    return m_onPressed && isEnabled() && !m_loading;
}

AppButton::Look AppButton::lookFor(QColor background, QColor foreground, bool active, bool hovered) {
    Look look;
    look.overlay = Qt::transparent;
    if (!active) {
        look.background = ThemeHelper::withOpacity(background, 0.5);
        look.foreground = ThemeHelper::withOpacity(foreground, 0.5);
    } else if (hovered) {
        look.background = ThemeHelper::withOpacity(background, 0.8);
        look.overlay = ThemeHelper::withOpacity(background, 0.1);
        look.foreground = foreground;
        look.elevation = 2;
    } else {
        look.background = background;
        look.foreground = foreground;
    }
    return look;
}

AppButton::Look AppButton::look() const {
    Look look = lookFor(m_background.value_or(ThemeHelper::primaryColor()),
                        m_textColor.value_or(QColor(Qt::white)), isActive(), m_hovered || m_keyboardFocus);
    if (m_borderColor) {
        // Faded only for a button that cannot act at all, not for one that is merely busy.
        const bool faded = !isEnabled() || !m_onPressed;
        look.border = faded ? ThemeHelper::withOpacity(*m_borderColor, 0.5) : *m_borderColor;
    }
    return look;
}

void AppButton::click() {
    if (!isActive())
        return;
    // The action may delete the button (a page that rebuilds): keep a copy while it runs.
    const std::function<void()> action = m_onPressed;
    action();
}

qreal AppButton::spinnerSize() const {
    return m_height ? 0.4 * *m_height : kDefaultGlyph;
}

QSize AppButton::contentSize() const {
    const QFontMetricsF fm(m_font);
    const QString& label = m_loading ? m_loadingText : m_text;
    int w = label.isEmpty() ? 0 : qCeil(fm.horizontalAdvance(label));
    int h = qCeil(fm.height());
    const qreal glyph = spinnerSize();
    if (m_loading) {
        const qreal gap = m_height ? 0.15 * *m_height : kDefaultSpinnerGap;
        w += qCeil(glyph + (label.isEmpty() ? 0 : gap));
        h = qMax(h, qCeil(glyph));
    } else if (!m_icon.isNull()) {
        w += qCeil(glyph) + (label.isEmpty() ? 0 : kIconGap);
        h = qMax(h, qCeil(glyph));
    }
    return QSize(w, h);
}

QSize AppButton::sizeHint() const {
    const QSize content = contentSize();
    return QSize(m_width.value_or(content.width() + m_padding.left() + m_padding.right()),
                 m_height.value_or(content.height() + m_padding.top() + m_padding.bottom()));
}

QSize AppButton::minimumSizeHint() const {
    return sizeHint();
}

void AppButton::applySize() {
    if (m_width)
        setFixedWidth(*m_width);
    else {
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
    }
    if (m_height)
        setFixedHeight(*m_height);
    else {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
    updateGeometry();
    elide();
    update();
}

void AppButton::elide() {
    const QString& label = m_loading ? m_loadingText : m_text;
    const QFontMetricsF fm(m_font);
    qreal room = width() - m_padding.left() - m_padding.right();
    if (m_loading)
        room -= spinnerSize() + (m_height ? 0.15 * *m_height : kDefaultSpinnerGap);
    else if (!m_icon.isNull())
        room -= spinnerSize() + kIconGap;
    // The size hint rounds the label's width up: a label that fits after rounding is not cut.
    m_elided = fm.horizontalAdvance(label) <= room + 1
                   ? label
                   : fm.elidedText(label, Qt::ElideRight, qMax<qreal>(0, room));
}

void AppButton::refresh() {
    setCursor(isActive() ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
    m_shadow->setEnabled(look().elevation > 0);
    update();
}

void AppButton::updateSpinner() {
    if (m_loading && isVisible())
        m_spin.start();
    else
        m_spin.stop();
}

void AppButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Face face;
    face.label = m_elided;
    face.loading = m_loading;
    face.angle = m_angle;
    face.icon = &m_icon;
    face.font = m_font;
    face.padding = m_padding;
    face.radius = m_radius;
    face.height = m_height;
    paintFace(p, QRectF(rect()), look(), face);
}

void AppButton::paintFace(QPainter& p, const QRectF& rect, const Look& l, const Face& face) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(l.border ? QPen(*l.border, 1) : QPen(Qt::NoPen));
    p.setBrush(l.background);
    p.drawRoundedRect(box, face.radius, face.radius);
    if (l.overlay.alpha() > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(l.overlay);
        p.drawRoundedRect(box, face.radius, face.radius);
    }

    const QFontMetricsF fm(face.font);
    const qreal textWidth = face.label.isEmpty() ? 0 : fm.horizontalAdvance(face.label);
    const qreal glyph = face.height ? 0.4 * *face.height : kDefaultGlyph;
    const bool hasIcon = face.icon && !face.icon->isNull();
    qreal lead = 0; // spinner or icon, and the gap after it
    if (face.loading)
        lead = glyph + (face.label.isEmpty() ? 0 : (face.height ? 0.15 * *face.height : kDefaultSpinnerGap));
    else if (hasIcon)
        lead = glyph + (face.label.isEmpty() ? 0 : kIconGap);
    const QRectF room = rect.marginsRemoved(QMarginsF(face.padding));
    qreal x = room.center().x() - (lead + textWidth) / 2;
    const qreal cy = rect.center().y();
    if (face.loading) {
        const qreal stroke = face.height ? 0.04 * *face.height : kDefaultStroke;
        QPen pen(l.foreground, stroke);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const QRectF arc(x + stroke / 2, cy - glyph / 2 + stroke / 2, glyph - stroke, glyph - stroke);
        p.drawArc(arc, qRound(-face.angle * 16), 270 * 16);
    } else if (hasIcon) {
        face.icon->paint(p, QRectF(x, cy - glyph / 2, glyph, glyph), l.foreground);
    }
    x += lead;
    if (!face.label.isEmpty()) {
        p.setFont(face.font);
        p.setPen(l.foreground);
        p.drawText(QPointF(x, cy - fm.height() / 2 + fm.ascent()), face.label);
    }
    p.restore();
}

void AppButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    elide();
}

void AppButton::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    refresh();
    QWidget::enterEvent(event);
}

void AppButton::leaveEvent(QEvent* event) {
    m_hovered = false;
    m_pressed = false;
    refresh();
    QWidget::leaveEvent(event);
}

void AppButton::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void AppButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool inside = rect().contains(event->position().toPoint());
    event->accept();
    if (std::exchange(m_pressed, false) && inside && event->button() == Qt::LeftButton)
        click();
}

void AppButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AppButton::focusInEvent(QFocusEvent* event) {
    const auto reason = event->reason();
    m_keyboardFocus = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    refresh();
    QWidget::focusInEvent(event);
}

void AppButton::focusOutEvent(QFocusEvent* event) {
    m_keyboardFocus = false;
    refresh();
    QWidget::focusOutEvent(event);
}

void AppButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled())
            m_hovered = false; // a disabled button shows no hover effects
        refresh();
    }
    QWidget::changeEvent(event);
}

void AppButton::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    updateSpinner();
}

void AppButton::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    updateSpinner();
}

} // namespace orvo
