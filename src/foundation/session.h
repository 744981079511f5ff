#pragma once

#include "foundation/guard.h"

#include <QPointer>
#include <cstdint>

namespace orvo {

// The session identity, and the rule every holder of per-user state follows.
//
// An object being alive is not enough: work started in one sign-in must never land in the next.
// The identity moves on at every sign-in and every sign-out (UserService moves it, nobody else).
// A continuation that writes per-user state (the user record, caches, counts, the database,
// tray messages, navigation) takes a `SessionGuard` before its first await and, after every
// await, drops its result unless the guard is still valid: the owner lives and no sign-in or
// sign-out happened meanwhile. A request to the backend carries the token it was sent with;
// what its answer does to the session (a 401 ending it) applies only while that token is still
// the current one. Sign-out empties every per-user holder in one step,
// `SessionHooks::clearUserState` (services/user/session_hooks.h): a new holder joins it there.
class SessionIdentity {
public:
    using Ticket = std::uint64_t;

    Ticket ticket() const { return m_generation.current(); }
    bool isCurrent(Ticket ticket) const { return m_generation.isCurrent(ticket); }
    // A sign-in or sign-out has happened: every ticket taken before is stale.
    void advance() { m_generation.invalidate(); }

private:
    Generation m_generation;
};

// The owner is still alive and the session it started under is still the current one.
template <class T> class SessionGuard {
public:
    // `session` lives in the AppContext, which outlives every service and page.
    SessionGuard(T* owner, const SessionIdentity& session)
        : m_owner(owner), m_session(&session), m_ticket(session.ticket()) {}

    bool valid() const { return !m_owner.isNull() && m_session->isCurrent(m_ticket); }
    explicit operator bool() const { return valid(); }

private:
    QPointer<T> m_owner;
    const SessionIdentity* m_session;
    SessionIdentity::Ticket m_ticket;
};

} // namespace orvo
