#include "pages/login_page/login_title_strip.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/user/account_icons.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace orvo {

namespace {

constexpr int kCloseSize = 20;
constexpr int kCloseTop = 8;
constexpr int kCloseRight = 24;

} // namespace

LoginTitleStrip::LoginTitleStrip(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kHeight);
    setMouseTracking(true);
    followTheme(this);
}

QRect LoginTitleStrip::closeButtonRect() const {
    return {width() - kCloseRight - kCloseSize, kCloseTop, kCloseSize, kCloseSize};
}

void LoginTitleStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF close = closeButtonRect();
    if (m_hoverClose) {
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::hoverColor());
        p.drawRoundedRect(close.adjusted(-4, -4, 4, 4), 4, 4);
    }
    AccountIcons::paint(p, close, AccountIcon::Close, ThemeHelper::textColor());
}

void LoginTitleStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    if (closeButtonRect().adjusted(-4, -4, 4, 4).contains(event->position().toPoint())) {
        m_pressClose = true;
        return;
    }
    if (QWindow* handle = window()->windowHandle())
        handle->startSystemMove();
}

void LoginTitleStrip::mouseReleaseEvent(QMouseEvent* event) {
    const bool onClose = closeButtonRect().adjusted(-4, -4, 4, 4).contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton && m_pressClose && onClose) {
        m_pressClose = false;
        emit closeClicked();
        return;
    }
    m_pressClose = false;
    QWidget::mouseReleaseEvent(event);
}

void LoginTitleStrip::mouseMoveEvent(QMouseEvent* event) {
    const bool over = closeButtonRect().adjusted(-4, -4, 4, 4).contains(event->position().toPoint());
    if (over != m_hoverClose) {
        m_hoverClose = over;
        setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void LoginTitleStrip::leaveEvent(QEvent* event) {
    m_hoverClose = false;
    update();
    QWidget::leaveEvent(event);
}

} // namespace orvo
