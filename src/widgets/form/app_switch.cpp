#include "widgets/form/app_switch.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace orvo {

AppSwitch::AppSwitch(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
    followTheme(this);
}

void AppSwitch::setChecked(bool checked) {
    if (m_checked == checked)
        return;
    m_checked = checked;
    update();
}

void AppSwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (!isEnabled())
        p.setOpacity(0.5);
    p.setBrush(m_checked ? ThemeHelper::primaryColor() : ThemeHelper::dividerColor());
    p.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    const qreal d = height() - 6;
    const qreal x = m_checked ? width() - 3 - d : 3;
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(x, 3, d, d));
}

void AppSwitch::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && isEnabled())
        m_pressed = true;
    event->accept();
}

void AppSwitch::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click && isEnabled())
        emit changed(!m_checked);
}

void AppSwitch::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (isEnabled() && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        event->accept();
        emit changed(!m_checked);
        return;
    }
    QWidget::keyPressEvent(event);
}

void AppSwitch::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        m_pressed = false;
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace orvo
