#pragma once

#include "services/platform/desktop/system_commands.h"

#include <QHash>
#include <QList>
#include <memory>

namespace orvo {

// The system commands with the echo request answered from a table instead of the network: the
// demo and the screenshots pick a game node without pinging anything. Every other command is the
// wrapped one's.
class ScriptedPingCommands final : public SystemCommands {
public:
    // `table` is "address=milliseconds" items joined by ","; an address not in it gets no answer.
    // An address listed more than once answers its items in turn, one per echo request, and then
    // starts over, so several nodes on one address still differ.
    ScriptedPingCommands(std::unique_ptr<SystemCommands> inner, const QString& table);

    QCoro::Task<bool> isImageRunning(QString imageName) override {
        return m_inner->isImageRunning(imageName);
    }
    QCoro::Task<bool> killAll(QString imageName) override { return m_inner->killAll(imageName); }
    QCoro::Task<> disableFirewall() override { return m_inner->disableFirewall(); }
    QCoro::Task<int> pingIp(QString address) override;
    QCoro::Task<QSet<int>> listeningPorts() override { return m_inner->listeningPorts(); }

private:
    std::unique_ptr<SystemCommands> m_inner;
    struct Answers {
        QList<int> latencies;
        qsizetype next = 0;
    };
    QHash<QString, Answers> m_answers;
};

} // namespace orvo
