#include "pages/games/room_game_area.h"

#include <QPropertyAnimation>

namespace orvo {

RoomGameArea::RoomGameArea(QWidget* members, QWidget* chat, QWidget* parent)
    : QWidget(parent), m_members(members), m_chat(chat),
      m_animation(new QPropertyAnimation(this, "chatShare", this)) {
    m_members->setParent(this);
    m_chat->setParent(this);
    m_animation->setDuration(kResizeMs);
    m_animation->setEasingCurve(QEasingCurve::InOutCubic);
    place();
}

void RoomGameArea::setChatShare(qreal share) {
    m_share = share;
    place();
}

void RoomGameArea::setChatSmall(bool small) {
    m_target = small ? kSmallChat : kLargeChat;
    m_animation->stop();
    m_animation->setStartValue(m_share);
    m_animation->setEndValue(m_target);
    m_animation->start();
}

void RoomGameArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void RoomGameArea::place() {
    const int chat = qRound(height() * m_share);
    m_members->setGeometry(0, 0, width(), height() - chat);
    m_chat->setGeometry(0, height() - chat, width(), chat);
}

} // namespace orvo
