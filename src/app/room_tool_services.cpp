#include "app/room_tool_services.h"

#include "app/app_context.h"
#include "foundation/clipboard_invite_check.h"
#include "foundation/preferences.h"
#include "os/process_runner.h"
#include "services/game/game_path_service.h"
#include "services/game/game_room_preference_service.h"
#include "services/game/game_share_service.h"
#include "widgets/game/game_invite_check.h"
#include "widgets/game/game_launch_service.h"

namespace orvo {

void provideRoomToolServices(AppContext& context) {
    context.provide<GameShareService>(
        std::make_unique<GameShareService>(context.preferences(), context.config().webHost));
    context.provide<GamePathService>(std::make_unique<GamePathService>(context.preferences()));
    context.provide<GameRoomPreferenceService>(
        std::make_unique<GameRoomPreferenceService>(context.preferences()));
    context.provide<GameLaunchService>(std::make_unique<GameLaunchService>(context.get<ProcessRunner>()));
    context.provide<ClipboardInviteCheck>(std::make_unique<GameInviteCheck>(context));
}

} // namespace orvo
