#include "widgets/cloud_server/ordering/node_chip.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace {

constexpr qreal kRadius = 4;
constexpr int kInsetX = 12;
constexpr int kInsetY = 8;

} // namespace

NodeChip::NodeChip(const ProcessorNode& node, QWidget* parent) : QWidget(parent), m_node(node) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    followTheme(this);
}

QFont NodeChip::nameFont() const {
    QFont f = AppTheme::baseFont();
    f.setPixelSize(13);
    f.setBold(m_chosen);
    return f;
}

QSize NodeChip::sizeHint() const {
    QFont bold = nameFont();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int width = std::clamp(metrics.horizontalAdvance(m_node.name) + 2 * kInsetX, kMinWidth, kMaxWidth);
    return QSize(width, metrics.height() + 2 * kInsetY);
}

void NodeChip::setChosen(bool chosen) {
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    update();
}

void NodeChip::setTappable(bool tappable) {
    m_tappable = tappable;
    setCursor(tappable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void NodeChip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_chosen) {
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::primaryColor());
    } else {
        p.setPen(QPen(ThemeHelper::withOpacity(ThemeHelper::dividerColor(), 0.5), 1));
        p.setBrush(ThemeHelper::cardColor());
    }
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    const QFont font = nameFont();
    p.setFont(font);
    p.setPen(m_chosen ? QColor(Qt::white) : ThemeHelper::textColor());
    const QRect box = rect().adjusted(kInsetX, kInsetY, -kInsetX, -kInsetY);
    p.drawText(box, Qt::AlignCenter, QFontMetrics(font).elidedText(m_node.name, Qt::ElideRight, box.width()));
}

void NodeChip::mousePressEvent(QMouseEvent* event) {
    m_pressed = m_tappable && event->button() == Qt::LeftButton;
    event->accept();
}

void NodeChip::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click && m_tappable)
        emit clicked();
}

} // namespace orvo
