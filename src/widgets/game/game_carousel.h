#pragma once

#include "models/game/carousel_game_item.h"

#include <QList>
#include <QVariantAnimation>
#include <QWidget>
#include <chrono>
#include <functional>

namespace orvo {

class CarouselAutoplay;
class CoverPicture;

// The hot games carousel: one slide per view, each the game's wide picture with its title, its
// summary and the button "联机房间", the only thing on it that acts. It goes round endlessly
// both ways: every 3 s it moves to the next slide (an 800 ms slide on the fast-out-slow-in
// curve), a tick being skipped while it is not shown; the slides follow a mouse or touch drag,
// which holds the advance until the pointer is let go. A slide moving in or out is shrunk by its
// distance from the centre (carousel::slideScale). Painted; no widget per slide.
class GameCarousel : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kPeriod{3000};
    static constexpr int kSlideMs = 800;
    static constexpr int kSettleMs = 400;

    // Opens the rooms of a game: its id, title and class id.
    using OpenRooms = std::function<void(const QString& id, const QString& title, const QString& classId)>;

    GameCarousel(QList<CarouselGameItem> slides, OpenRooms openRooms, QWidget* parent = nullptr);
    ~GameCarousel() override;

    const QList<CarouselGameItem>& slides() const { return m_slides; }
    // In slides, unbounded while moving; a whole number at rest.
    qreal position() const { return m_position; }
    // The slide at the centre (0 when there are none).
    int currentIndex() const;
    CarouselAutoplay& autoplay() const { return *m_autoplay; }
    QVariantAnimation& slideAnimation() { return m_slide; }
    bool isDragging() const { return m_dragging; }

    // Moves on to the next slide, animated, as the advance does.
    void next();
    // The button of the slide at the centre, in widget coordinates (empty without slides).
    QRectF roomsButtonRect() const;
    // Runs the button of the slide at the centre, as a click on it does.
    void clickRoomsButton();

    QSize sizeHint() const override { return QSize(700, 300); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void animateTo(qint64 target, int durationMs);
    void settled();
    void endPress(bool allowClick, const QPointF& at);
    void setButtonHovered(bool hovered);
    void paintSlide(QPainter& painter, int index, const QRectF& box);
    QRectF buttonRectIn(const QRectF& box) const;

    QList<CarouselGameItem> m_slides;
    OpenRooms m_openRooms;
    QList<CoverPicture*> m_pictures;
    CarouselAutoplay* m_autoplay;
    QVariantAnimation m_slide;
    qreal m_position = 0;
    qint64 m_target = 0;
    // The press in progress.
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_pressOnButton = false;
    qreal m_pressX = 0;
    qreal m_pressPosition = 0;
    bool m_buttonHovered = false;
};

} // namespace orvo
