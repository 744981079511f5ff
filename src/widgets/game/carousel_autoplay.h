#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

namespace orvo {

// The carousel's automatic advance: a tick every period asks to move on, unless the advance is
// paused (the pointer is held on the carousel) or `mayAdvance` says no (the page is not shown):
// such a tick is skipped and the period goes on. Releasing the pointer starts a whole period
// afresh.
class CarouselAutoplay : public QObject {
    Q_OBJECT
public:
    CarouselAutoplay(std::chrono::milliseconds period, std::function<bool()> mayAdvance,
                     QObject* parent = nullptr);

    void start();
    void stop();
    // The pointer went down on the carousel: no ticks until it is released.
    void press();
    // The pointer was released or the press was cancelled: ticks again, a full period from now.
    void release();

    bool isPaused() const { return m_paused; }
    bool isTicking() const { return m_timer.isActive(); }
    // The timer, for tests that look at its period.
    const QTimer& timer() const { return m_timer; }

    // What the timer runs each period.
    void tick();

signals:
    void advance();

private:
    QTimer m_timer;
    std::function<bool()> m_mayAdvance;
    bool m_started = false;
    bool m_paused = false;
};

} // namespace orvo
