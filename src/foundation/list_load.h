#pragma once

#include "foundation/diag.h"
#include "foundation/guard.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <exception>

namespace orvo {

// One list a page loads and shows by state: the items received, a loading flag (set at first) and
// a failed flag with the failure's text. A newer load supersedes an older one still on its way, and nothing
// is touched once the owner is gone.
template <class T> class ListLoad {
public:
    const QList<T>& items() const { return m_items; }
    bool isLoading() const { return m_loading; }
    bool hasFailed() const { return m_failed; }
    // The text of the last failure; empty unless hasFailed().
    const QString& errorText() const { return m_error; }

    // Awaits `call` into this list, which lives in `owner`. `shown` (a member of the owner) runs
    // once the flags are set and again when the answer or the failure is in, unless the owner is
    // gone or a newer load has started by then. A failure becomes one diagnostic line after `what`
    // (the API client has shown its toast). The member pointer keeps the coroutine free of
    // lambda captures, which g++ 12 mis-copies into coroutine frames.
    template <class Owner>
    QCoro::Task<> run(Owner* owner, QCoro::Task<QList<T>> call, QString what, void (Owner::*shown)()) {
        Guard<Owner> guard(owner, m_generation);
        m_loading = true;
        m_failed = false;
        m_error.clear();
        (owner->*shown)();
        try {
            QList<T> items = co_await std::move(call);
            if (!guard)
                co_return;
            m_items = std::move(items);
            m_loading = false;
        } catch (const std::exception& e) {
            if (!guard)
                co_return;
            m_error = QString::fromUtf8(e.what());
            diag(what + QStringLiteral(": ") + m_error);
            m_loading = false;
            m_failed = true;
        }
        (owner->*shown)();
    }

private:
    QList<T> m_items;
    bool m_loading = true;
    bool m_failed = false;
    QString m_error;
    Generation m_generation;
};

} // namespace orvo
