#pragma once

#include "models/channel/channel.h"
#include "models/channel/channel_invite_info.h"

#include <QList>

namespace orvo {

class Navigator;

// What the loopback endpoints act on: the main window, the session, navigation, the joined
// channels and the invitation dialog. The server implements it over AppContext; the router's
// tests and fuzz targets use a fake.
class HttpServiceHost {
public:
    virtual ~HttpServiceHost() = default;
    // Shows the main window (also when it is hidden in the tray); throws when there is none.
    virtual void showMainWindow() = 0;
    // Forces the shown window to the front; throws with the reason when the system refuses.
    virtual void bringMainWindowToFront() = 0;
    virtual bool isLoggedIn() = 0;
    // None until the root screen exists.
    virtual Navigator* navigator() = 0;
    // Read once per request; not observed.
    virtual QList<Channel> joinedChannels() = 0;
    // An invitation dialog is open: a second one is not shown beside it.
    virtual bool isInviteShown() = 0;
    // Shows the incoming-invitation dialog later; returns at once. Picture addresses are
    // http/https or empty, the code is checked; every field is for display as plain text.
    virtual void showInvite(const ChannelInviteInfo& invite) = 0;
};

} // namespace orvo
