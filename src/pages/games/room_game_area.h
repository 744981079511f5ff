#pragma once

#include <QWidget>

class QPropertyAnimation;

namespace orvo {

// The left part of a room's page: the members on top and the chat below, the chat taking a
// share of the height (40 % while small, 80 % while large) that moves over 300 ms.
class RoomGameArea : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qreal chatShare READ chatShare WRITE setChatShare)
public:
    static constexpr qreal kSmallChat = 0.4;
    static constexpr qreal kLargeChat = 0.8;
    static constexpr int kResizeMs = 300;

    RoomGameArea(QWidget* members, QWidget* chat, QWidget* parent = nullptr);

    qreal chatShare() const { return m_share; }
    void setChatShare(qreal share);
    // Moves to the share of a small or a large chat.
    void setChatSmall(bool small);
    qreal targetShare() const { return m_target; }
    QPropertyAnimation* animation() const { return m_animation; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    QWidget* m_members;
    QWidget* m_chat;
    QPropertyAnimation* m_animation;
    qreal m_share = kSmallChat;
    qreal m_target = kSmallChat;
};

} // namespace orvo
