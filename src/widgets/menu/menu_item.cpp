#include "widgets/menu/menu_item.h"

#include "theme/theme_helper.h"
#include "utils/badge_text.h"
#include "widgets/badge_colors.h"
#include "widgets/form/theme_watch.h"
#include "widgets/popup/custom_tooltip.h"

#include <QEasingCurve>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {

// The unread badge, in a layer of its own above the entry's children, so that a custom icon in
// the tile never covers it.
class BadgeLayer : public QWidget {
public:
    explicit BadgeLayer(MenuItem* item) : QWidget(item), m_item(item) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(item->rect());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QString badge = badgeText(m_item->badgeCount());
        if (badge.isEmpty())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        QFont font = p.font();
        font.setPixelSize(10);
        font.setBold(true);
        p.setFont(font);
        const int textWidth = QFontMetrics(font).horizontalAdvance(badge);
        const qreal w = std::max<qreal>(16, textWidth + 8);
        const QRectF circle(width() - 6 - w, -2 + 4, w, 16); // 2 px above the 48 px row's top
        p.setBrush(QColor::fromRgba(badge_colors::kBadgeRed));
        p.drawRoundedRect(circle, 8, 8);
        p.setPen(QColor::fromRgba(badge_colors::kBadgeText));
        p.drawText(circle, Qt::AlignCenter, badge);
    }

private:
    MenuItem* m_item;
};

} // namespace

MenuItem::MenuItem(QString label, QIcon icon, QWidget* parent)
    : QWidget(parent), m_label(std::move(label)), m_icon(std::move(icon)) {
    init();
}

MenuItem::MenuItem(QString label, QWidget* customIcon, QWidget* parent)
    : QWidget(parent), m_label(std::move(label)), m_custom(customIcon) {
    init();
    if (m_custom) {
        m_custom->setParent(this);
        m_custom->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_custom->show();
        placeCustomIcon();
        m_badgeLayer->raise();
    }
}

void MenuItem::init() {
    setFixedSize(kWidth, kHeight);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    m_scaleAnimation.setDuration(200);
    m_scaleAnimation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_scaleAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_scale = v.toReal();
        update();
    });
    followTheme(this);
    m_badgeLayer = new BadgeLayer(this);
}

CustomTooltip* MenuItem::tooltip() const {
    return qobject_cast<CustomTooltip*>(parentWidget());
}

QWidget* MenuItem::wrapInTooltip() {
    CustomTooltipOptions options;
    options.preferBelow = true;
    options.offset = QPoint(0, 24);
    return new CustomTooltip(this, m_label, options);
}

void MenuItem::setLabel(const QString& label) {
    if (label == m_label)
        return;
    m_label = label;
    if (CustomTooltip* hint = tooltip())
        hint->setMessage(label);
}

void MenuItem::setIcon(const QIcon& icon) {
    m_icon.setIcon(icon);
    update();
}

void MenuItem::setSelected(bool selected) {
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

void MenuItem::setBadgeCount(std::optional<int> count) {
    if (count == m_badge)
        return;
    m_badge = count;
    m_badgeLayer->update();
}

void MenuItem::tap() {
    if (m_onTap)
        m_onTap();
}

QColor MenuItem::iconColor() const {
    QColor color = m_selected ? ThemeHelper::primaryColor() : ThemeHelper::iconColor();
    return m_pressed ? ThemeHelper::withOpacity(color, 0.5) : color;
}

void MenuItem::setHovered(bool hovered) {
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    m_scaleAnimation.stop();
    m_scaleAnimation.setStartValue(m_scale);
    m_scaleAnimation.setEndValue(hovered ? 1.1 : 1.0);
    m_scaleAnimation.start();
    update();
}

void MenuItem::enterEvent(QEnterEvent*) {
    setHovered(true);
}

void MenuItem::leaveEvent(QEvent*) {
    m_pressed = false;
    setHovered(false);
}

void MenuItem::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        update();
    } else if (event->button() == Qt::RightButton && m_onSecondaryTap) {
        m_onSecondaryTap(mapTo(window(), event->position().toPoint()));
    }
}

void MenuItem::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasPressed = m_pressed;
    m_pressed = false;
    update();
    if (wasPressed && rect().contains(event->position().toPoint()))
        tap();
}

void MenuItem::resizeEvent(QResizeEvent*) {
    placeCustomIcon();
    m_badgeLayer->setGeometry(rect());
}

void MenuItem::placeCustomIcon() {
    if (m_custom)
        m_custom->setGeometry(tileRect());
}

void MenuItem::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (m_selected) {
        // The bar: 4 px wide, 14 px short of the 48 px row's top and bottom, right corners rounded.
        const QRectF bar(0, 4 + 14, 4, 48 - 28);
        QPainterPath path;
        path.moveTo(bar.topLeft());
        path.lineTo(bar.right() - 4, bar.top());
        path.quadTo(bar.topRight(), QPointF(bar.right(), bar.top() + 4));
        path.lineTo(bar.right(), bar.bottom() - 4);
        path.quadTo(bar.bottomRight(), QPointF(bar.right() - 4, bar.bottom()));
        path.lineTo(bar.bottomLeft());
        path.closeSubpath();
        p.fillPath(path, ThemeHelper::primaryColor());
    }
    const QRectF tile = tileRect();
    QColor tileColor = Qt::transparent;
    if (m_selected)
        tileColor = ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.10);
    else if (m_hovered)
        tileColor = ThemeHelper::withOpacity(ThemeHelper::dividerColor(), 0.20);
    if (tileColor.alpha() > 0) {
        p.setBrush(tileColor);
        p.drawRoundedRect(tile, 12, 12);
    }
    if (!m_custom && !m_icon.isNull()) {
        const qreal size = kIconSize * m_scale;
        const QRectF box(tile.center().x() - size / 2, tile.center().y() - size / 2, size, size);
        m_icon.paint(p, box, iconColor());
    }
}

} // namespace orvo
