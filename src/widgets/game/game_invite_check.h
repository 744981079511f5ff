#pragma once

#include "foundation/clipboard_invite_check.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

namespace orvo {

class AppContext;
class GameInviteDialog;

// The clipboard check run at each return to the window: a share text with a marker this client
// has not handled yet is looked up and offered in GameInviteDialog. Only the plain text's first
// 64 KiB are read; one check runs at a time and none while an offer is open; neither the text nor
// the share code nor the room's password reaches a diagnostic line.
class GameInviteCheck final : public QObject, public ClipboardInviteCheck {
    Q_OBJECT
public:
    explicit GameInviteCheck(AppContext& context) : m_context(context) {}

    void checkClipboardForInvite() override;

    bool isChecking() const { return m_checking; }
    // The offer this check opened, while it is open.
    GameInviteDialog* openDialog() const;

signals:
    // A check has run to its end (whatever it found).
    void checked();

private:
    QCoro::Task<> run();
    QCoro::Task<> check();

    AppContext& m_context;
    bool m_checking = false;
    QPointer<GameInviteDialog> m_dialog;
};

} // namespace orvo
