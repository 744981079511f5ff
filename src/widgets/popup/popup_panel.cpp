#include "widgets/popup/popup_panel.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/popup/soft_shadow.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

namespace orvo {

namespace {

const SoftShadow kShadow{QColor(0, 0, 0, 51), 6, QPointF(0, 2)}; // black at 20 %, blur 6, offset 0,2

} // namespace

PopupPanel::PopupPanel(QWidget* content, QWidget* parent) : QWidget(parent), m_content(content) {
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    if (m_content) {
        m_content->setParent(this);
        m_content->installEventFilter(this);
        m_content->show();
    }
    followTheme(this);
}

QWidget* PopupPanel::takeContent(QWidget* home) {
    QWidget* content = m_content;
    if (!content)
        return nullptr;
    content->removeEventFilter(this);
    content->clearMask();
    content->hide();
    content->setParent(home);
    m_content = nullptr;
    return content;
}

QMargins PopupPanel::shadowMargins() {
    return softShadowMargins(kShadow);
}

QSize PopupPanel::boxSizeHint(int width) const {
    if (!m_content)
        return QSize(qMax(width, 0), 0);
    const QSize hint = m_content->sizeHint().expandedTo(m_content->minimumSizeHint());
    const int w = width > 0 ? width : hint.width();
    const int h = m_content->hasHeightForWidth() ? m_content->heightForWidth(w) : hint.height();
    return QSize(w, qMax(h, 0)).expandedTo(m_content->minimumSize()).boundedTo(m_content->maximumSize());
}

void PopupPanel::setBoxGeometry(const QRect& box) {
    const QMargins m = shadowMargins();
    setGeometry(box.marginsAdded(m));
    if (m_content) {
        m_content->setGeometry(QRect(QPoint(m.left(), m.top()), box.size()));
        clipContent();
    }
}

QRect PopupPanel::boxGeometry() const {
    return geometry().marginsRemoved(shadowMargins());
}

void PopupPanel::clipContent() {
    if (!m_content || m_content->size().isEmpty())
        return;
    // A mask is the only clip a child widget honours; the card painted beneath smooths its edge.
    QPainterPath path;
    path.addRoundedRect(QRectF(m_content->rect()), kRadius, kRadius);
    m_content->setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void PopupPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF box = QRectF(rect().marginsRemoved(shadowMargins()));
    paintSoftShadow(p, box, kRadius, kShadow);
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(box, kRadius, kRadius);
}

void PopupPanel::mousePressEvent(QMouseEvent* event) {
    m_shadowPressed = !rect().marginsRemoved(shadowMargins()).contains(event->position().toPoint());
    event->accept();
}

void PopupPanel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const bool onShadow = !rect().marginsRemoved(shadowMargins()).contains(event->position().toPoint());
    if (std::exchange(m_shadowPressed, false) && onShadow && rect().contains(event->position().toPoint()))
        emit shadowTapped();
}

void PopupPanel::wheelEvent(QWheelEvent* event) {
    event->accept();
}

bool PopupPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_content && event->type() == QEvent::Resize)
        clipContent();
    return QWidget::eventFilter(watched, event);
}

bool PopupPanel::event(QEvent* event) {
    // A child that changes its size hint posts this to its parent.
    if (event->type() == QEvent::LayoutRequest)
        emit contentResized();
    return QWidget::event(event);
}

} // namespace orvo
