#pragma once

#include "widgets/settings/settings_shell.h"

#include <QPointer>
#include <functional>

namespace orvo {

class ConfirmDialog;

// The settings dialog: a panel over the window (40 px from the top, 20 px from the bottom, at
// most 1200 px wide) with "设置" and a close button in its header, the seven entries on the left
// and the chosen page on the right. A page is built when its entry is chosen and discarded when
// another is, so it loads afresh each time; every opening starts on "个人设置". The last entry
// signs out after a confirmation.
class SettingsOverlay : public SettingsShell {
    Q_OBJECT
public:
    explicit SettingsOverlay(std::function<void()> onClose, QWidget* parent = nullptr);

    static QStringList labels();

    ConfirmDialog* signOutDialog() const;

private:
    void askSignOut();

    QPointer<ConfirmDialog> m_signOutDialog;
};

// Opens the settings overlay over `context`'s window and returns at once; null without an
// overlay host.
SettingsOverlay* showSettingsOverlay(QWidget* context);

} // namespace orvo
