#pragma once

#include <QString>

class QWidget;

namespace orvo {

// Opens the dialog in which a member invites others to the server `channelId` (named
// `channelName`, empty when unknown) into the sub-channel `channelSonId` (empty when none is open),
// as an ordinary dismissible dialog over `context`'s window, and returns at once. Until the
// invitations are built it shows its title, "邀请好友加入" and the quoted name, and a close button.
void showInviteDialog(QWidget* context, const QString& channelId, const QString& channelName,
                      const QString& channelSonId);

} // namespace orvo
