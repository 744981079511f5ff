#pragma once

#include "foundation/guard.h"

#include <QPointer>
#include <cstdint>

namespace orvo {

// The session identity, and the rule every holder of per-user state follows.
//
// An object being alive is not enough: work started in one sign-in must never land in the next.
// The identity moves on at every sign-in and every sign-out (UserService moves it, nobody else).
//
// Requests to the backend keep this rule by themselves. Every path to the backend (ApiService,
// the uploads of FileApi, the update check, the installer download) notes a `RequestSession`
// when it sends a request. When the answer, or the failure, arrives after the session has moved
// on, the awaiting coroutine never receives it: it gets `SessionEnded` instead. That error is
// quiet: no toast, at most one diagnostic line, no retry, no 401 handling. A request sent while
// nobody is signed in (captcha, SMS code, sign-in itself, the update check before sign-in)
// carries no token, belongs to no session and is never cut, so the sign-in answer that moves the
// session on is delivered. A continuation that only awaits backend requests therefore needs no
// guard of its own for the session.
//
// Waits that are not requests to the backend are not covered, and keep a `SessionGuard` taken
// before the first await and tested after every await: the node's process and its local API,
// timers and sleeps, the LAN relay, the push connection, the database and the secret store,
// dialogs, and any task that another object runs. Sign-out empties every per-user holder in one
// step, `SessionHooks::clearUserState` (services/user/session_hooks.h): a new holder joins it there.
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

// What a coroutine awaiting a request of an ended session gets in place of the answer. It is not
// a std::exception on purpose: a generic `catch (const std::exception&)` that shows a toast or
// writes a diagnostic passes it by, `exceptionText` (foundation/async.h), which every `catch (...)`
// that reports uses, throws it on, and `fireAndForget` ends such a task silently.
struct SessionEnded {};

// The session a request to the backend was sent under, noted when it is sent.
class RequestSession {
public:
    // `signedIn`: the request carries the session's token. One that carries none belongs to no
    // session and is never cut.
    RequestSession(const SessionIdentity& session, bool signedIn)
        : m_session(&session), m_ticket(session.ticket()), m_bound(signedIn) {}

    bool ended() const { return m_bound && !m_session->isCurrent(m_ticket); }
    // Throws SessionEnded once the request's session has ended; call it after every await.
    void check() const {
        if (ended())
            throw SessionEnded{};
    }

private:
    const SessionIdentity* m_session; // lives in the AppContext, which outlives every request
    SessionIdentity::Ticket m_ticket;
    bool m_bound;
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
