#pragma once

#include <QPointer>
#include <cstdint>

namespace orvo {

// A counter that makes answers of an earlier load recognisable: take a ticket before the
// request, and after each co_await drop the answer unless the ticket is still current.
class Generation {
public:
    std::uint64_t next() { return ++m_value; }
    std::uint64_t current() const { return m_value; }
    bool isCurrent(std::uint64_t ticket) const { return ticket == m_value; }
    void invalidate() { ++m_value; }

private:
    std::uint64_t m_value = 0;
};

// The owner is still alive and no newer load has started.
template <class T> class Guard {
public:
    Guard(T* owner, Generation& generation)
        : m_owner(owner), m_generation(&generation), m_ticket(generation.next()) {}
    // Guards a continuation by the owner's life alone.
    explicit Guard(T* owner) : m_owner(owner) {}

    bool valid() const {
        return !m_owner.isNull() && (!m_generation || m_generation->isCurrent(m_ticket));
    }
    explicit operator bool() const { return valid(); }
    T* get() const { return m_owner.data(); }

private:
    QPointer<T> m_owner;
    Generation* m_generation = nullptr; // lives in the owner, so read only while the owner lives
    std::uint64_t m_ticket = 0;
};

} // namespace orvo
