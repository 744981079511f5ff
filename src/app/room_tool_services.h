#pragma once

namespace orvo {

class AppContext;

// What a room member uses beside playing: sharing a room and the clipboard invitation, the game
// paths and starting games, and the room page's view mode.
void provideRoomToolServices(AppContext& context);

} // namespace orvo
