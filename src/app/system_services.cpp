#include "app/system_services.h"

#include "app/app_context.h"
#include "os/elevation.h"
#include "os/folder_preparer.h"
#include "os/os_factory.h"
#include "os/process_runner.h"
#include "os/program_data_folder.h"
#include "os/system_folder.h"
#include "services/platform/desktop/system_commands.h"

namespace orvo {

void provideSystemServices(AppContext& context) {
    const auto& folder = context.provide<os::SystemFolder>(os::createSystemFolder());
    auto& runner = context.provide<ProcessRunner>(std::make_unique<SystemProcessRunner>(folder));
    context.provide<SystemCommands>(SystemCommands::forThisSystem(runner, folder));
    context.provide<os::Elevation>(os::createElevation());
    context.provide<os::ProgramDataFolder>(os::createProgramDataFolder(context.config().dataDir));
    context.provide<os::FolderPreparer>(os::createFolderPreparer());
}

} // namespace orvo
