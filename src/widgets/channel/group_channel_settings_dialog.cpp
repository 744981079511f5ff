#include "widgets/channel/group_channel_settings_dialog.h"

#include "api/channel/channel_son_api.h"
#include "models/channel/channel_permission.h"
#include "services/api_service.h"
#include "utils/error_text.h"
#include "widgets/channel/channel_basic_settings_page.h"
#include "widgets/channel/channel_colors.h"
#include "widgets/channel/channel_permission_settings_page.h"
#include "widgets/channel/channel_settings_texts.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/toast_manager.h"

#include <QPointer>

namespace orvo {

namespace t = channel_settings_texts;

GroupChannelSettingsDialog::GroupChannelSettingsDialog(QString channelId, QString channelSonName,
                                                       QString channelSonId, ChannelDeletedAction onDeleted,
                                                       std::function<void()> onClose, QWidget* parent)
    : SettingsShell(t::quoted(channelSonName) + t::kChannelSettingsEnd, std::move(onClose), parent),
      m_channelId(std::move(channelId)), m_channelSonName(std::move(channelSonName)),
      m_channelSonId(std::move(channelSonId)), m_onDeleted(std::move(onDeleted)) {
    setObjectName(QStringLiteral("GroupChannelSettingsDialog"));
    const QString name = m_channelSonName;
    const QString id = m_channelSonId;
    SettingsMenuEntry basics{t::kChannelBasics, ChannelPermission::kEditChannel};
    basics.createPage = [name, id]() -> QWidget* { return new ChannelBasicSettingsPage(name, id); };
    SettingsMenuEntry permissions{t::kChannelPermissions, ChannelPermission::kEditRole};
    permissions.createPage = [id]() -> QWidget* { return new ChannelPermissionSettingsPage(id); };
    SettingsMenuEntry remove{t::kDeleteChannel, ChannelPermission::kDeleteChannel};
    remove.onActivate = [this] { askDelete(); };
    remove.tone = SettingsMenuEntry::Tone::Error;
    remove.dividerBefore = true;
    setInitialSelection(t::kChannelBasics);
    followChannelPowers({SettingsMenuGroup{t::kBasics, true, {basics, permissions}},
                         SettingsMenuGroup{t::kDanger, false, {remove}}});
}

GroupChannelSettingsDialog* GroupChannelSettingsDialog::open(QWidget* context, const QString& channelId,
                                                             const QString& channelSonName,
                                                             const QString& channelSonId,
                                                             ChannelDeletedAction onDeleted) {
    auto* dialog =
        new GroupChannelSettingsDialog(channelId, channelSonName, channelSonId, std::move(onDeleted));
    return openSettingsShell(context, dialog) ? dialog : nullptr;
}

void GroupChannelSettingsDialog::askDelete() {
    ConfirmDialogOptions options;
    options.icon = shellIcon(QStringLiteral("delete"));
    options.iconColor = channel_colors::kRed;
    QPointer<GroupChannelSettingsDialog> self(this);
    auto confirmation = std::make_shared<QPointer<ConfirmDialog>>();
    const QString channelId = m_channelId;
    const QString channelSonId = m_channelSonId;
    const ChannelDeletedAction onDeleted = m_onDeleted;
    options.onConfirm = [self, confirmation, channelId, channelSonId, onDeleted]() -> QCoro::Task<> {
        std::optional<QString> next;
        try {
            ChannelSonApi sons(ApiService::instance());
            QCoro::Task<std::optional<QString>> request = sons.deleteChannelSon(channelId, channelSonId);
            next = co_await std::move(request);
        } catch (...) {
            // Said here, so the confirmation closes and the overlay stays for another try.
            ToastManager::showError(t::kDeleteFailedPrefix + errorText(std::current_exception()));
            co_return;
        }
        if (*confirmation)
            (*confirmation)->closeWith(true);
        if (onDeleted)
            onDeleted(next);
        ToastManager::showSuccess(t::kChannelDeleted);
        if (self)
            self->close();
    };
    *confirmation = ConfirmDialog::open(
        this, t::kDeleteChannel, t::kDeleteChannelAsk + t::quoted(m_channelSonName) + t::kDeleteChannelAskEnd,
        std::move(options));
}

} // namespace orvo
