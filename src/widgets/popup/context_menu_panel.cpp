#include "widgets/popup/context_menu_panel.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/popup/soft_shadow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace {

constexpr int kItemHeight = 36;
constexpr int kSeparatorHeight = 9;
constexpr int kInsetX = 6; // the hover fill keeps off the card's edge
constexpr int kPadX = 10;
constexpr int kIconSize = 18;
constexpr int kIconGap = 10;
constexpr int kRadius = 8;
constexpr int kItemRadius = 4;
const SoftShadow kShadow{QColor(0, 0, 0, 61), 8, QPointF(0, 2)};
constexpr int kFontPixels = 14;

} // namespace

ContextMenuPanel::ContextMenuPanel(int width, QWidget* parent)
    : QWidget(parent), m_width(width > 0 ? width : kDefaultWidth) {
    setObjectName(QStringLiteral("ContextMenuPanel"));
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_font = AppTheme::baseFont();
    m_font.setPixelSize(kFontPixels);
    followTheme(this);
}

int ContextMenuPanel::shadowMargin() {
    const QMargins m = softShadowMargins(kShadow); // the same room on every side keeps placement simple
    return qMax(qMax(m.left(), m.right()), qMax(m.top(), m.bottom()));
}

void ContextMenuPanel::addItem(ContextMenuItem item) {
    Row row;
    row.icon.setIcon(item.icon);
    row.item = std::move(item);
    m_rows.push_back(std::move(row));
    updateGeometry();
    update();
}

void ContextMenuPanel::addItem(const QString& text, std::function<void()> onTriggered, const QIcon& icon) {
    ContextMenuItem item;
    item.text = text;
    item.icon = icon;
    item.onTriggered = std::move(onTriggered);
    addItem(std::move(item));
}

void ContextMenuPanel::addSeparator() {
    Row row;
    row.separator = true;
    m_rows.push_back(std::move(row));
    updateGeometry();
    update();
}

void ContextMenuPanel::clear() {
    m_rows.clear();
    m_hovered = -1;
    m_pressed = -1;
    updateGeometry();
    update();
}

QRect ContextMenuPanel::rowRect(int index) const {
    const int m = shadowMargin();
    int y = m + kInnerSpace;
    for (int i = 0; i < index && i < count(); ++i)
        y += m_rows[size_t(i)].separator ? kSeparatorHeight : kItemHeight;
    const int h = index < count() && m_rows[size_t(index)].separator ? kSeparatorHeight : kItemHeight;
    return QRect(m, y, m_width, h);
}

QSize ContextMenuPanel::sizeHint() const {
    int h = 2 * kInnerSpace;
    for (const Row& row : m_rows)
        h += row.separator ? kSeparatorHeight : kItemHeight;
    const int m = shadowMargin();
    return QSize(m_width + 2 * m, h + 2 * m);
}

bool ContextMenuPanel::selectable(int index) const {
    return index >= 0 && index < count() && !m_rows[size_t(index)].separator &&
           m_rows[size_t(index)].item.enabled;
}

int ContextMenuPanel::rowAt(QPoint pos) const {
    for (int i = 0; i < count(); ++i)
        if (rowRect(i).contains(pos))
            return i;
    return -1;
}

void ContextMenuPanel::setHovered(int index) {
    if (!selectable(index))
        index = -1;
    if (index == m_hovered)
        return;
    m_hovered = index;
    update();
}

void ContextMenuPanel::moveHighlight(int step) {
    if (count() == 0)
        return;
    int i = m_hovered >= 0 ? m_hovered : (step > 0 ? -1 : count());
    for (int tries = 0; tries < count(); ++tries) {
        i = (i + step + count()) % count();
        if (selectable(i)) {
            setHovered(i);
            return;
        }
    }
}

void ContextMenuPanel::closeWith(const QVariant& value) {
    if (m_closing)
        return;
    m_closing = true;
    OverlayHost::closeEnclosingModal(this, value);
}

QStringList ContextMenuPanel::texts() const {
    QStringList out;
    for (const Row& row : m_rows)
        out << (row.separator ? QStringLiteral("-") : row.item.text);
    return out;
}

int ContextMenuPanel::indexOf(const QString& text) const {
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (!m_rows[i].separator && m_rows[i].item.text == text)
            return int(i);
    return -1;
}

void ContextMenuPanel::trigger(int index) {
    if (m_closing || !selectable(index))
        return;
    // Close first, then act: the action may open a dialog that must not sit under the menu.
    const std::function<void()> action = m_rows[size_t(index)].item.onTriggered;
    closeWith(m_rows[size_t(index)].item.value);
    if (action)
        action();
}

void ContextMenuPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const int m = shadowMargin();
    const QRectF card = QRectF(rect()).adjusted(m, m, -m, -m);
    paintSoftShadow(p, card, kRadius, kShadow);
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(card, kRadius, kRadius);

    p.setFont(m_font);
    const QFontMetrics fm(m_font);
    for (int i = 0; i < count(); ++i) {
        Row& row = m_rows[size_t(i)];
        const QRect r = rowRect(i);
        if (row.separator) {
            p.fillRect(QRect(r.left() + kInsetX, r.center().y(), r.width() - 2 * kInsetX, 1),
                       ThemeHelper::dividerColor());
            continue;
        }
        const QRect inner = r.adjusted(kInsetX, 0, -kInsetX, 0);
        if (i == m_hovered) {
            p.setPen(Qt::NoPen);
            p.setBrush(ThemeHelper::hoverColor());
            p.drawRoundedRect(QRectF(inner).adjusted(0, 1, 0, -1), kItemRadius, kItemRadius);
        }
        QColor text = row.item.color.value_or(ThemeHelper::textColor());
        QColor iconColor = row.item.color.value_or(ThemeHelper::iconColor());
        if (!row.item.enabled) {
            text = ThemeHelper::disabledColor();
            iconColor = text;
        }
        int x = inner.left() + kPadX;
        if (!row.icon.isNull()) {
            row.icon.paint(p, QRectF(x, inner.center().y() - kIconSize / 2.0 + 0.5, kIconSize, kIconSize),
                           iconColor);
            x += kIconSize + kIconGap;
        }
        p.setPen(text);
        const int room = inner.right() - kPadX - x;
        p.drawText(QRect(x, inner.top(), room, inner.height()), Qt::AlignVCenter | Qt::AlignLeft,
                   fm.elidedText(row.item.text, Qt::ElideRight, room));
    }
}

void ContextMenuPanel::mouseMoveEvent(QMouseEvent* event) {
    setHovered(rowAt(event->position().toPoint()));
}

void ContextMenuPanel::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton ? rowAt(event->position().toPoint()) : -1;
    event->accept(); // presses on the panel never dismiss the menu
}

void ContextMenuPanel::mouseReleaseEvent(QMouseEvent* event) {
    const int row = rowAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && row == m_pressed)
        trigger(row);
    m_pressed = -1;
    event->accept();
}

void ContextMenuPanel::leaveEvent(QEvent*) {
    setHovered(-1);
}

void ContextMenuPanel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Down:
        moveHighlight(1);
        break;
    case Qt::Key_Up:
        moveHighlight(-1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        trigger(m_hovered);
        break;
    default:
        QWidget::keyPressEvent(event); // Esc goes on to the layer
        return;
    }
    event->accept();
}

} // namespace orvo
