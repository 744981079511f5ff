#include "services/platform/desktop/system_commands.h"

#include "foundation/diag.h"
#include "os/os_factory.h"
#include "os/process_enumerator.h"
#include "os/process_runner.h"
#include "services/platform/texts.h"

#include <QHostAddress>
#include <QRegularExpression>

#ifdef Q_OS_WIN
#include "services/platform/desktop/windows_system_commands.h"
#else
#include "services/platform/desktop/linux_system_commands.h"
#endif

namespace orvo {

bool SystemCommands::isPingableAddress(const QString& address) {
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

QCoro::Task<int> SystemCommands::runPing(ProcessRunner& runner, QString program, QStringList switches,
                                         QString address, PingReader read) {
    if (!isPingableAddress(address)) {
        diag(platform_texts::pingFailed + QString::fromLatin1("not an address: ") + address.left(64));
        co_return -1;
    }
    try {
        QStringList arguments = switches;
        arguments << address;
        const ProcessResult result = co_await runner.run(program, arguments);
        if (result.exitCode != 0)
            co_return -1;
        co_return read(decodeProcessOutput(result.standardOutput, runner.outputEncoding()));
    } catch (const std::exception& e) {
        diag(platform_texts::pingFailed + QString::fromUtf8(e.what()));
        co_return -1;
    }
}

std::unique_ptr<SystemCommands> SystemCommands::forThisSystem(ProcessRunner& runner,
                                                              const os::SystemFolder& folder) {
#ifdef Q_OS_WIN
    return std::make_unique<WindowsSystemCommands>(runner, folder);
#else
    Q_UNUSED(folder);
    return std::make_unique<LinuxSystemCommands>(runner, os::createProcessEnumerator());
#endif
}

} // namespace orvo
