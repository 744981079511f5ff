#include "widgets/game/carousel_autoplay.h"

namespace orvo {

CarouselAutoplay::CarouselAutoplay(std::chrono::milliseconds period, std::function<bool()> mayAdvance,
                                   QObject* parent)
    : QObject(parent), m_mayAdvance(std::move(mayAdvance)) {
    m_timer.setInterval(period);
    connect(&m_timer, &QTimer::timeout, this, &CarouselAutoplay::tick);
}

void CarouselAutoplay::start() {
    m_started = true;
    if (!m_paused)
        m_timer.start();
}

void CarouselAutoplay::stop() {
    m_started = false;
    m_timer.stop();
}

void CarouselAutoplay::press() {
    m_paused = true;
    m_timer.stop();
}

void CarouselAutoplay::release() {
    m_paused = false;
    if (m_started)
        m_timer.start();
}

void CarouselAutoplay::tick() {
    if (m_paused || (m_mayAdvance && !m_mayAdvance()))
        return;
    emit advance();
}

} // namespace orvo
