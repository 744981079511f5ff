#include "widgets/channel/group_settings_dialog.h"

#include "api/channel/channel_son_group_api.h"
#include "models/channel/channel_permission.h"
#include "services/api_service.h"
#include "widgets/channel/channel_colors.h"
#include "widgets/channel/channel_settings_texts.h"
#include "widgets/channel/group_basic_settings_page.h"
#include "widgets/channel/group_permission_page.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/toast_manager.h"

#include <QPointer>

namespace orvo {

namespace t = channel_settings_texts;

GroupSettingsDialog::GroupSettingsDialog(QString groupId, QString groupName, QString channelId,
                                         ChannelDeletedAction onDeleted, std::function<void()> onClose,
                                         QWidget* parent)
    : SettingsShell(t::quoted(groupName) + t::kGroupSettingsEnd, std::move(onClose), parent),
      m_groupId(std::move(groupId)), m_groupName(std::move(groupName)), m_channelId(std::move(channelId)),
      m_onDeleted(std::move(onDeleted)) {
    setObjectName(QStringLiteral("GroupSettingsDialog"));
    const QString id = m_groupId;
    const QString name = m_groupName;
    SettingsMenuEntry basics{t::kGroupBasics, ChannelPermission::kEditChannel};
    basics.createPage = [id, name]() -> QWidget* { return new GroupBasicSettingsPage(id, name); };
    SettingsMenuEntry permissions{t::kGroupPermissions, ChannelPermission::kEditRole};
    permissions.createPage = [id]() -> QWidget* { return new GroupPermissionPage(id); };
    SettingsMenuEntry remove{t::kDeleteGroup, ChannelPermission::kDeleteChannel};
    remove.onActivate = [this] { askDelete(); };
    remove.tone = SettingsMenuEntry::Tone::Error;
    remove.dividerBefore = true;
    setInitialSelection(t::kGroupBasics);
    followChannelPowers({SettingsMenuGroup{t::kBasics, true, {basics, permissions}},
                         SettingsMenuGroup{t::kDanger, false, {remove}}});
}

GroupSettingsDialog* GroupSettingsDialog::open(QWidget* context, const QString& groupId,
                                               const QString& groupName, const QString& channelId,
                                               ChannelDeletedAction onDeleted,
                                               const std::optional<QString>& openChannelSonId) {
    Q_UNUSED(openChannelSonId);
    auto* dialog = new GroupSettingsDialog(groupId, groupName, channelId, std::move(onDeleted));
    return openSettingsShell(context, dialog) ? dialog : nullptr;
}

void GroupSettingsDialog::askDelete() {
    ConfirmDialogOptions options;
    options.icon = shellIcon(QStringLiteral("delete"));
    options.iconColor = channel_colors::kRed;
    QPointer<GroupSettingsDialog> self(this);
    auto confirmation = std::make_shared<QPointer<ConfirmDialog>>();
    const QString channelId = m_channelId;
    const QString groupId = m_groupId;
    const ChannelDeletedAction onDeleted = m_onDeleted;
    // A failure passes through, so the confirmation stays open with the API client's message.
    options.onConfirm = [self, confirmation, channelId, groupId, onDeleted]() -> QCoro::Task<> {
        ChannelSonGroupApi groups(ApiService::instance());
        QCoro::Task<std::optional<QString>> request = groups.deleteGroup(channelId, groupId);
        const std::optional<QString> next = co_await std::move(request);
        if (*confirmation)
            (*confirmation)->closeWith(true);
        if (onDeleted)
            onDeleted(next);
        ToastManager::showSuccess(t::kGroupDeleted);
        if (self)
            self->close();
    };
    *confirmation = ConfirmDialog::open(this, t::kDeleteGroup,
                                        t::kDeleteGroupAsk + t::quoted(m_groupName) + t::kDeleteGroupAskEnd,
                                        std::move(options));
}

} // namespace orvo
