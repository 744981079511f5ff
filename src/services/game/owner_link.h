#pragma once

#include "foundation/json.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>

namespace orvo {

// One run of the owner link loop: the owner machine's addresses, the ping timer, the limit for its
// first answer, the attempt counter and whether it answered. A new run replaces a cancelled one, so
// a tick or a wait of an old run never acts on the new one.
class OwnerLink : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Pending, Connected, TimedOut, Cancelled };

    // `link` holds "roomKingIp", "zeroUid" and (from the ready answer only) "gameId".
    OwnerLink(const Json& link, std::chrono::milliseconds interval, std::chrono::milliseconds limit);

    const QString& ownerIp() const { return m_ownerIp; }
    const QString& ownerNode() const { return m_ownerNode; }
    const QString& gameId() const { return m_gameId; }

    // The first tick comes one interval after the start.
    void start();
    // Stops both timers; a wait ends with Cancelled.
    void cancel();
    bool isCancelled() const { return m_outcome == Outcome::Cancelled; }

    int nextAttempt() { return ++m_attempts; }
    bool isConnected() const { return m_connected; }
    // The first answer: the limit stops and the ping timer goes on reporting.
    void markConnected();
    // What the first answer sets up is done: the wait ends with Connected.
    void complete();

    // Completes once the first answer came, the limit passed or the run was cancelled.
    QCoro::Task<Outcome> settled();

signals:
    void tick();
    void done();

private:
    void settle(Outcome outcome);

    QString m_ownerIp;
    QString m_ownerNode;
    QString m_gameId;
    QTimer m_ping;
    QTimer m_limit;
    int m_attempts = 0;
    bool m_connected = false;
    Outcome m_outcome = Outcome::Pending;
};

} // namespace orvo
