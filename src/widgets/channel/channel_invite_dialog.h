#pragma once

#include <QString>

class QWidget;

namespace orvo {

struct ChannelInviteDialogArgs {
    QString channelIcon; // http/https address or empty
    QString channelName;
    QString code;
    QString headPortrait; // the inviter's picture: http/https address or empty
    QString nickname;     // the inviter
    qint64 channelNum = 0;
    qint64 channelOnlineNum = 0;
};

// The incoming-invitation dialog. Every field is shown as plain text; no picture is loaded yet.
class ChannelInviteDialog {
public:
    // Shows the dialog over `context` in a later event-loop turn and returns at once with it; it
    // deletes itself when closed, and goes with `context`.
    static QWidget* show(const ChannelInviteDialogArgs& args, QWidget* context);
    // Builds the dialog now (not shown); the caller owns it unless it is shown.
    static QWidget* create(const ChannelInviteDialogArgs& args, QWidget* parent);
};

} // namespace orvo
