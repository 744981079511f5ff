#pragma once

#include <coroutine>
#include <deque>

namespace orvo {

// Lets coroutines run one section at a time, in the order they asked for their turn:
//     SerialQueue::Turn turn = co_await queue.take();
// The turn passes on when `turn` goes out of scope, also by an exception. The queue must
// outlive every coroutine waiting in it.
class SerialQueue {
public:
    class [[nodiscard]] Turn {
    public:
        explicit Turn(SerialQueue* queue) : m_queue(queue) {}
        Turn(Turn&& other) noexcept : m_queue(other.m_queue) { other.m_queue = nullptr; }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        Turn& operator=(Turn&&) = delete;
        ~Turn() {
            if (m_queue)
                m_queue->passOn();
        }

    private:
        SerialQueue* m_queue;
    };

    struct Awaiter {
        SerialQueue& queue;
        bool await_ready() const noexcept { return !queue.m_busy; }
        void await_suspend(std::coroutine_handle<> waiting) { queue.m_waiting.push_back(waiting); }
        Turn await_resume() noexcept {
            queue.m_busy = true;
            return Turn(&queue);
        }
    };

    SerialQueue() = default;
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    Awaiter take() { return Awaiter{*this}; }
    bool isBusy() const { return m_busy; }

private:
    // The next waiter runs at once, inside the finishing one's scope exit; the queue stays busy
    // across the hand-over so that nobody can slip in between.
    void passOn() {
        if (m_waiting.empty()) {
            m_busy = false;
            return;
        }
        const std::coroutine_handle<> next = m_waiting.front();
        m_waiting.pop_front();
        next.resume();
    }

    bool m_busy = false;
    std::deque<std::coroutine_handle<>> m_waiting;
};

} // namespace orvo
