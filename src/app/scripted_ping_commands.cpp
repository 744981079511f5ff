#include "app/scripted_ping_commands.h"

#include "foundation/async.h"

#include <chrono>

namespace orvo {

ScriptedPingCommands::ScriptedPingCommands(std::unique_ptr<SystemCommands> inner, const QString& table)
    : m_inner(std::move(inner)) {
    for (const QString& item : table.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char('='));
        bool ok = false;
        const int ms = parts.size() == 2 ? parts[1].trimmed().toInt(&ok) : 0;
        if (ok)
            m_answers[parts[0].trimmed()].latencies.append(ms);
    }
}

QCoro::Task<int> ScriptedPingCommands::pingIp(QString address) {
    int latency = -1;
    const auto found = m_answers.find(address);
    if (found != m_answers.end()) {
        Answers& answers = found.value();
        latency = answers.latencies[answers.next];
        answers.next = (answers.next + 1) % answers.latencies.size();
    }
    // The answer takes about as long as a real echo would.
    co_await sleepFor(std::chrono::milliseconds(latency < 0 ? 2000 : latency));
    co_return latency;
}

} // namespace orvo
