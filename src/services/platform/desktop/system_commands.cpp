#include "services/platform/desktop/system_commands.h"

#include "os/os_factory.h"
#include "os/process_enumerator.h"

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
