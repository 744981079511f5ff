#include "app/system_services.h"

#include "app/app_context.h"
#include "app/scripted_ping_commands.h"
#include "os/elevation.h"
#include "os/folder_preparer.h"
#include "os/os_factory.h"
#include "os/process_runner.h"
#include "os/program_data_folder.h"
#include "os/system_folder.h"
#include "services/platform/desktop/system_commands.h"

#include <QProcessEnvironment>

namespace orvo {

void provideSystemServices(AppContext& context) {
    const auto& folder = context.provide<os::SystemFolder>(os::createSystemFolder());
    auto& runner = context.provide<ProcessRunner>(std::make_unique<SystemProcessRunner>(folder));
    std::unique_ptr<SystemCommands> commands = SystemCommands::forThisSystem(runner, folder);
    // Development runs answer echo requests from ORVO_DEMO_PINGS, so picking a game node pings
    // nothing.
    const QString pings = QProcessEnvironment::systemEnvironment().value(QStringLiteral("ORVO_DEMO_PINGS"));
    if (!pings.isEmpty())
        commands = std::make_unique<ScriptedPingCommands>(std::move(commands), pings);
    context.provide<SystemCommands>(std::move(commands));
    context.provide<os::Elevation>(os::createElevation());
    context.provide<os::ProgramDataFolder>(os::createProgramDataFolder(context.config().dataDir));
    context.provide<os::FolderPreparer>(os::createFolderPreparer());
}

} // namespace orvo
