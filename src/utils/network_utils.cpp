#include "utils/network_utils.h"

#include "app/app_context.h"
#include "foundation/diag.h"
#include "os/process_runner.h"
#include "utils/texts.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace orvo {

namespace {

constexpr int kPortsTried = 100;

QCoro::Task<QString> netstat(ProcessRunner& runner) {
    ProcessResult result;
    try {
        QStringList arguments;
        arguments << QString::fromLatin1("-ano");
        result = co_await runner.run(QString::fromLatin1("netstat"), arguments);
    } catch (const ProcessError& e) {
        throw NetworkCommandError(utils_texts::kNetstatFailed + std::string(e.what()));
    }
    if (result.exitCode != 0)
        throw NetworkCommandError(
            (QString::fromUtf8(utils_texts::kNetstatFailed) +
             decodeProcessOutput(result.standardError, runner.outputEncoding()).trimmed())
                .toStdString());
    co_return decodeProcessOutput(result.standardOutput, runner.outputEncoding());
}

} // namespace

ProcessRunner& NetworkUtils::runner() {
    AppContext& ctx = AppContext::current();
    if (ProcessRunner* r = ctx.find<ProcessRunner>())
        return *r;
    return ctx.provide<ProcessRunner>(std::make_unique<SystemProcessRunner>());
}

bool NetworkUtils::isPingableAddress(const QString& address) {
    // A leading "-" would be read by ping as a switch; blanks or control characters are never
    // part of an address.
    if (address.isEmpty() || address.size() > 253 || address.startsWith(u'-'))
        return false;
    if (QHostAddress host; host.setAddress(address))
        return true;
    static const QRegularExpression hostName(QString::fromLatin1(
        R"(^[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*\.?$)"));
    return hostName.match(address).hasMatch();
}

int NetworkUtils::readPingOutput(const QString& output) {
    static const QRegularExpression time(QString::fromUtf8(R"((?:time|时间|時間)[=<](\d+)ms)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = time.match(output);
    if (!m.hasMatch())
        return -1;
    bool ok = false;
    const int ms = m.captured(1).toInt(&ok);
    if (!ok)
        return -1;
    if (ms == 0 && output.contains(QLatin1String("<1ms")))
        return 1;
    return ms;
}

bool NetworkUtils::isListening(const QString& netstatOutput, int port) {
    const QString needle = u':' + QString::number(port) + u' ';
    const QStringList lines = netstatOutput.split(u'\n');
    for (const QString& line : lines)
        if (line.contains(needle) && line.contains(QLatin1String("LISTENING")))
            return true;
    return false;
}

QCoro::Task<int> NetworkUtils::pingIp(QString address) {
    co_return co_await pingIp(runner(), address);
}

QCoro::Task<int> NetworkUtils::pingIp(ProcessRunner& runner, QString address) {
    if (!isPingableAddress(address)) {
        diag(QString::fromUtf8(utils_texts::kPingFailed) + QString::fromLatin1("not an address: ") +
             address.left(64));
        co_return -1;
    }
    try {
        // Braced lists inside coroutines trip g++ 12, hence the stream form.
        QStringList arguments;
        arguments << QString::fromLatin1("-n") << QString::fromLatin1("1") << QString::fromLatin1("-w")
                  << QString::fromLatin1("2000") << address;
        const ProcessResult result = co_await runner.run(QString::fromLatin1("ping"), arguments);
        if (result.exitCode != 0)
            co_return -1;
        co_return readPingOutput(decodeProcessOutput(result.standardOutput, runner.outputEncoding()));
    } catch (const std::exception& e) {
        diag(QString::fromUtf8(utils_texts::kPingFailed) + QString::fromUtf8(e.what()));
        co_return -1;
    }
}

QCoro::Task<bool> NetworkUtils::isPortOccupied(int port) {
    co_return co_await isPortOccupied(runner(), port);
}

QCoro::Task<bool> NetworkUtils::isPortOccupied(ProcessRunner& runner, int port) {
    co_return isListening(co_await netstat(runner), port);
}

QCoro::Task<std::optional<int>> NetworkUtils::findAvailablePort(int start) {
    co_return co_await findAvailablePort(runner(), start);
}

QCoro::Task<std::optional<int>> NetworkUtils::findAvailablePort(ProcessRunner& runner, int start) {
    const int first = std::max(start, 1);
    const int last = std::min(start + kPortsTried - 1, 65535);
    if (first > last)
        co_return std::nullopt;
    // One listing serves every port tried: the answer is the same as asking per port, without
    // a hundred netstat runs in a row.
    const QString listing = co_await netstat(runner);
    for (int port = first; port <= last; ++port)
        if (!isListening(listing, port))
            co_return port;
    co_return std::nullopt;
}

} // namespace orvo
