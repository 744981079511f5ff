#pragma once

#include "os/process_runner.h"
#include "services/platform/desktop/system_commands.h"

#include <QMap>
#include <QStringList>
#include <optional>
#include <string>

namespace orvo::test {

// Records every command as "name argument" and answers from what the test sets.
class FakeSystemCommands final : public SystemCommands {
public:
    QStringList calls;
    QSet<QString> runningImages;              // killAll ends them
    std::optional<std::string> killError;     // killAll raises ProcessError with it
    std::optional<std::string> firewallError; // disableFirewall raises ProcessError with it
    QMap<QString, int> pings;                 // address to milliseconds; others -1
    QSet<int> listening;
    std::optional<std::string> portsError; // listeningPorts raises NetworkCommandError with it

    QCoro::Task<bool> isImageRunning(QString imageName) override {
        calls << QStringLiteral("isImageRunning ") + imageName;
        co_return runningImages.contains(imageName);
    }
    QCoro::Task<bool> killAll(QString imageName) override {
        calls << QStringLiteral("killAll ") + imageName;
        if (killError)
            throw ProcessError(*killError);
        co_return runningImages.remove(imageName);
    }
    QCoro::Task<> disableFirewall() override {
        calls << QStringLiteral("disableFirewall");
        if (firewallError)
            throw ProcessError(*firewallError);
        co_return;
    }
    QCoro::Task<int> pingIp(QString address) override {
        calls << QStringLiteral("pingIp ") + address;
        co_return pings.value(address, -1);
    }
    QCoro::Task<QSet<int>> listeningPorts() override {
        calls << QStringLiteral("listeningPorts");
        if (portsError)
            throw NetworkCommandError(*portsError);
        // A copy: g++ 12 moves a member named in co_return.
        QSet<int> ports = listening;
        co_return ports;
    }
};

} // namespace orvo::test
