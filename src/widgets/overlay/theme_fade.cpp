#include "widgets/overlay/theme_fade.h"

#include <QEvent>
#include <QPainter>

namespace orvo {

ThemeFade::ThemeFade(QWidget* over, std::chrono::milliseconds duration) : QWidget(over) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    m_before = over->grab();
    setGeometry(over->rect());
    over->installEventFilter(this);
    m_animation.setStartValue(1.0);
    m_animation.setEndValue(0.0);
    m_animation.setDuration(static_cast<int>(duration.count()));
    m_animation.setEasingCurve(QEasingCurve::Linear);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_opacity = v.toReal();
        update();
    });
    connect(&m_animation, &QVariantAnimation::finished, this, &QObject::deleteLater);
    show();
    raise();
    m_animation.start();
}

void ThemeFade::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setOpacity(m_opacity);
    p.drawPixmap(rect(), m_before);
}

bool ThemeFade::eventFilter(QObject* watched, QEvent* event) {
    // A resized window no longer matches the snapshot; show the new look at once.
    if (watched == parent() && event->type() == QEvent::Resize)
        deleteLater();
    return QWidget::eventFilter(watched, event);
}

} // namespace orvo
