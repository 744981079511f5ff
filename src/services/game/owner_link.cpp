#include "services/game/owner_link.h"

#include <QCoro/QCoroSignal>
#include <QPointer>

namespace orvo {

OwnerLink::OwnerLink(const Json& link, std::chrono::milliseconds interval, std::chrono::milliseconds limit)
    : m_ownerIp(lenientString(link, "roomKingIp")), m_ownerNode(lenientString(link, "zeroUid")),
      m_gameId(lenientString(link, "gameId")) {
    m_ping.setInterval(interval);
    m_limit.setSingleShot(true);
    m_limit.setInterval(limit);
    connect(&m_ping, &QTimer::timeout, this, &OwnerLink::tick);
    connect(&m_limit, &QTimer::timeout, this, [this] {
        if (m_outcome != Outcome::Pending)
            return;
        m_ping.stop();
        settle(Outcome::TimedOut);
    });
}

void OwnerLink::start() {
    m_limit.start();
    m_ping.start();
}

void OwnerLink::cancel() {
    m_ping.stop();
    m_limit.stop();
    settle(Outcome::Cancelled);
}

void OwnerLink::markConnected() {
    m_connected = true;
    m_limit.stop();
}

void OwnerLink::complete() {
    if (m_outcome == Outcome::Pending)
        settle(Outcome::Connected);
}

void OwnerLink::settle(Outcome outcome) {
    m_outcome = outcome;
    emit done();
}

QCoro::Task<OwnerLink::Outcome> OwnerLink::settled() {
    if (m_outcome == Outcome::Pending)
        co_await qCoro(this, &OwnerLink::done);
    co_return m_outcome;
}

} // namespace orvo
