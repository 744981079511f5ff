#include "widgets/form/dropdown_menu_list.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>

namespace orvo {

namespace {

constexpr int kListPadding = 4;
constexpr int kPadX = 8;
constexpr int kPadY = 12;
constexpr qreal kRadius = 4;
constexpr int kFontPixels = 14;
constexpr qreal kFadeMs = 100;

QColor mix(const QColor& to, qreal t) {
    QColor c = to;
    c.setAlphaF(float(to.alphaF() * t));
    return c;
}

} // namespace

DropdownMenuList::DropdownMenuList(DropdownOptions options, std::optional<QString> current, QWidget* parent)
    : QWidget(parent), m_options(std::move(options)), m_current(std::move(current)),
      m_fill(size_t(m_options.size()), 0.0) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_regular = AppTheme::baseFont();
    m_regular.setPixelSize(kFontPixels);
    m_regular.setWeight(QFont::Normal);
    m_medium = m_regular;
    m_medium.setWeight(QFont::Medium);
    m_bold = m_regular;
    m_bold.setWeight(QFont::DemiBold);
    m_entryHeight = QFontMetrics(m_regular).height() + 2 * kPadY;
    m_fade.setInterval(16);
    connect(&m_fade, &QTimer::timeout, this, &DropdownMenuList::tick);
    followTheme(this);
}

QRect DropdownMenuList::entryRect(int index) const {
    return QRect(kListPadding, kListPadding + index * m_entryHeight, width() - 2 * kListPadding,
                 m_entryHeight);
}

int DropdownMenuList::entryAt(QPoint pos) const {
    if (pos.x() < kListPadding || pos.x() >= width() - kListPadding || pos.y() < kListPadding)
        return -1;
    const int index = (pos.y() - kListPadding) / qMax(1, m_entryHeight);
    return index < m_options.size() ? index : -1;
}

QSize DropdownMenuList::sizeHint() const {
    return QSize(160, int(m_options.size()) * m_entryHeight + 2 * kListPadding);
}

QSize DropdownMenuList::minimumSizeHint() const {
    return QSize(0, sizeHint().height());
}

void DropdownMenuList::setHovered(int index) {
    if (index == m_hovered)
        return;
    m_hovered = index;
    if (!m_fade.isActive()) {
        m_clock.start();
        m_fade.start();
    }
    update();
}

void DropdownMenuList::revealHovered() {
    // Inside a scrolling menu (list, viewport, scroll area) the entry chosen by keys stays in view.
    QWidget* viewport = parentWidget();
    auto* area = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
    if (area && m_hovered >= 0) {
        const QRect r = entryRect(m_hovered);
        area->ensureVisible(r.center().x(), r.center().y(), 0, r.height() / 2 + kListPadding);
    }
}

void DropdownMenuList::tick() {
    const qreal step = qMax<qint64>(1, m_clock.restart()) / kFadeMs;
    bool moving = false;
    for (size_t i = 0; i < m_fill.size(); ++i) {
        const qreal target = int(i) == m_hovered ? 1.0 : 0.0;
        qreal& f = m_fill[i];
        if (f == target)
            continue;
        f = target > f ? qMin(target, f + step) : qMax(target, f - step);
        moving = moving || f != target;
    }
    if (!moving)
        m_fade.stop();
    update();
}

void DropdownMenuList::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor primary = ThemeHelper::primaryColor();
    const QColor text = ThemeHelper::textColor();
    const QColor hover = ThemeHelper::dialogHoverColor();
    const QFontMetrics fm(m_regular);
    const int first = qMax(0, entryAt(QPoint(kListPadding, event->rect().top())));
    for (int i = first; i < m_options.size(); ++i) {
        const QRect r = entryRect(i);
        if (r.top() > event->rect().bottom())
            break;
        const bool selected = m_current && *m_current == m_options[i].value;
        QColor fill = Qt::transparent;
        const QFont* font = &m_regular;
        QColor color = text;
        if (selected) {
            fill = ThemeHelper::withOpacity(primary, 0.1);
            font = &m_bold;
            color = primary;
        } else {
            fill = mix(hover, m_fill[size_t(i)]);
            if (i == m_hovered)
                font = &m_medium;
        }
        if (fill.alpha() > 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(fill);
            p.drawRoundedRect(QRectF(r), kRadius, kRadius);
        }
        p.setFont(*font);
        p.setPen(color);
        const QRect label = r.adjusted(kPadX, 0, -kPadX, 0);
        p.drawText(label, Qt::AlignVCenter | Qt::AlignLeft,
                   fm.elidedText(m_options[i].label, Qt::ElideRight, label.width()));
    }
}

void DropdownMenuList::mouseMoveEvent(QMouseEvent* event) {
    setHovered(entryAt(event->position().toPoint()));
}

void DropdownMenuList::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton ? entryAt(event->position().toPoint()) : -1;
    event->accept();
}

void DropdownMenuList::mouseReleaseEvent(QMouseEvent* event) {
    const int index = entryAt(event->position().toPoint());
    event->accept();
    if (std::exchange(m_pressed, -1) == index && index >= 0 && event->button() == Qt::LeftButton)
        emit chosen(m_options[index].value);
}

void DropdownMenuList::leaveEvent(QEvent*) {
    setHovered(-1);
}

void DropdownMenuList::keyPressEvent(QKeyEvent* event) {
    const int n = int(m_options.size());
    switch (event->key()) {
    case Qt::Key_Down:
        if (n > 0)
            setHovered(m_hovered < 0 ? 0 : qMin(n - 1, m_hovered + 1));
        revealHovered();
        break;
    case Qt::Key_Up:
        if (n > 0)
            setHovered(m_hovered < 0 ? n - 1 : qMax(0, m_hovered - 1));
        revealHovered();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (m_hovered >= 0)
            emit chosen(m_options[m_hovered].value);
        break;
    case Qt::Key_Escape:
        emit cancelled();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace orvo
