#include "utils/network_utils.h"

#include "app/app_context.h"
#include "services/platform/desktop/windows_system_commands.h"

namespace orvo {

namespace {

constexpr int kPortsTried = 100;

SystemCommands& commands() {
    return AppContext::current().get<SystemCommands>();
}

int firstTried(int start) {
    return std::max(start, 1);
}

int lastTried(int start) {
    return std::min(start + kPortsTried - 1, 65535);
}

std::optional<int> firstFree(const QSet<int>& listening, int start) {
    for (int port = firstTried(start); port <= lastTried(start); ++port)
        if (!listening.contains(port))
            return port;
    return std::nullopt;
}

} // namespace

bool NetworkUtils::isPingableAddress(const QString& address) {
    return SystemCommands::isPingableAddress(address);
}

int NetworkUtils::readPingOutput(const QString& output) {
    return WindowsSystemCommands::readPingOutput(output);
}

bool NetworkUtils::isListening(const QString& netstatOutput, int port) {
    return WindowsSystemCommands::readListeningPorts(netstatOutput).contains(port);
}

QCoro::Task<int> NetworkUtils::pingIp(QString address) {
    co_return co_await commands().pingIp(address);
}

QCoro::Task<int> NetworkUtils::pingIp(ProcessRunner& runner, QString address) {
    co_return co_await WindowsSystemCommands::ping(runner, QStringLiteral("ping"), address);
}

QCoro::Task<bool> NetworkUtils::isPortOccupied(int port) {
    const QSet<int> listening = co_await commands().listeningPorts();
    co_return listening.contains(port);
}

QCoro::Task<bool> NetworkUtils::isPortOccupied(ProcessRunner& runner, int port) {
    const QSet<int> listening =
        co_await WindowsSystemCommands::netstatListening(runner, QStringLiteral("netstat"));
    co_return listening.contains(port);
}

// One listing serves every port tried: the answer is the same as asking per port, without a hundred
// listings in a row.
QCoro::Task<std::optional<int>> NetworkUtils::findAvailablePort(int start) {
    if (firstTried(start) > lastTried(start))
        co_return std::nullopt;
    const QSet<int> listening = co_await commands().listeningPorts();
    co_return firstFree(listening, start);
}

QCoro::Task<std::optional<int>> NetworkUtils::findAvailablePort(ProcessRunner& runner, int start) {
    if (firstTried(start) > lastTried(start))
        co_return std::nullopt;
    const QSet<int> listening =
        co_await WindowsSystemCommands::netstatListening(runner, QStringLiteral("netstat"));
    co_return firstFree(listening, start);
}

} // namespace orvo
