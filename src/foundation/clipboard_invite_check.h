#pragma once

namespace orvo {

// Looks for a game-room share text in the clipboard and offers to join that room. The games area
// implements it and registers it in AppContext; the window runs it each time the user returns
// to the window. Without one registered, returning to the window does nothing more.
class ClipboardInviteCheck {
public:
    virtual ~ClipboardInviteCheck() = default;
    // Starts the check and returns at once.
    virtual void checkClipboardForInvite() = 0;
};

} // namespace orvo
