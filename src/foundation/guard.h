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

    bool valid() const { return !m_owner.isNull() && (!m_generation || m_generation->isCurrent(m_ticket)); }
    explicit operator bool() const { return valid(); }
    T* get() const { return m_owner.data(); }

private:
    QPointer<T> m_owner;
    Generation* m_generation = nullptr; // lives in the owner, so read only while the owner lives
    std::uint64_t m_ticket = 0;
};

// Raises an "in progress" flag of `owner` (a question being asked, a prompt being open) and
// lowers it again however the scope ends: a return, an exception out of an awaited dialog, or
// the coroutine frame being destroyed. Nothing is touched once the owner is gone.
template <class T> class FlagScope {
public:
    FlagScope(T* owner, bool T::*flag) : m_owner(owner), m_flag(flag) { owner->*flag = true; }
    ~FlagScope() {
        if (T* owner = m_owner.data())
            owner->*m_flag = false;
    }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    QPointer<T> m_owner;
    bool T::*m_flag;
};

} // namespace orvo
