#include "widgets/settings/settings_overlay.h"

#include "theme/theme_helper.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/settings/settings_pages.h"
#include "widgets/settings/sign_out.h"
#include "widgets/settings/texts.h"

namespace orvo {

namespace {

QCoro::Task<> signOutAndClose(QPointer<SettingsOverlay> overlay) {
    try {
        co_await signOutWithServer();
    } catch (...) {
        // Refused or unreachable: the user stays signed in and the overlay stays open (the API
        // client has shown its toast).
        co_return;
    }
    if (overlay)
        overlay->close();
}

} // namespace

QStringList SettingsOverlay::labels() {
    using namespace settings_texts;
    return {kPersonal, kSecurity, kAppearance, kSystem, kInviteCode, kUpdateLog, kSignOut};
}

SettingsOverlay::SettingsOverlay(std::function<void()> onClose, QWidget* parent)
    : SettingsShell(settings_texts::kTitle, std::move(onClose), parent) {
    SettingsMenuGroup group;
    group.titleShown = false;
    for (const QString& label : labels()) {
        SettingsMenuEntry entry;
        entry.title = label;
        if (label == settings_texts::kSignOut) {
            entry.tone = SettingsMenuEntry::Tone::Error;
            entry.onActivate = [this] { askSignOut(); };
        } else {
            entry.createPage = [label] { return createSettingsPage(label); };
        }
        group.entries.append(std::move(entry));
    }
    setMenu({group});
    setInitialSelection(settings_texts::kPersonal);
}

ConfirmDialog* SettingsOverlay::signOutDialog() const {
    return m_signOutDialog;
}

void SettingsOverlay::askSignOut() {
    ConfirmDialogOptions options;
    options.icon = shellIcon(QStringLiteral("logout"));
    options.iconColor = ThemeHelper::errorColor();
    QPointer<SettingsOverlay> self = this;
    options.onConfirm = [self] { return signOutAndClose(self); };
    m_signOutDialog = ConfirmDialog::open(this, settings_texts::kSignOut, settings_texts::kSignOutQuestion,
                                          std::move(options));
}

SettingsOverlay* showSettingsOverlay(QWidget* context) {
    auto* overlay = new SettingsOverlay({});
    return openSettingsShell(context, overlay) ? overlay : nullptr;
}

} // namespace orvo
