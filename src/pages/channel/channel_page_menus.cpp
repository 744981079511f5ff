// The channel page's tree menus and what their entries do: creating, editing and deleting groups
// and sub-channels, do-not-disturb and marking as read.
#include "api/channel/channel_mute_api.h"
#include "api/channel/channel_son_api.h"
#include "api/channel/channel_son_group_api.h"
#include "api/channel/channel_unread_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/navigator.h"
#include "foundation/router/route_match.h"
#include "foundation/session.h"
#include "models/channel/channel_permission.h"
#include "pages/channel/channel_page.h"
#include "pages/channel/channel_tree_edits.h"
#include "pages/channel/texts.h"
#include "providers/channel_provider.h"
#include "providers/channel_unread_provider.h"
#include "services/api_service.h"
#include "widgets/channel/channel_colors.h"
#include "widgets/channel/channel_dialogs.h"
#include "widgets/channel/channel_texts.h"
#include "widgets/channel/create_channel_dialog.h"
#include "widgets/channel/create_group_dialog.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/popup/custom_context_menu.h"
#include "widgets/toast_manager.h"

namespace orvo {

namespace t = channel_texts;
namespace pt = channel_page_texts;

namespace {

using P = ChannelPermission;

std::optional<ChannelPermission> permissionNow() {
    auto* channels = AppContext::current().find<ChannelProvider>();
    return channels ? channels->permission() : std::nullopt;
}

bool grants(const std::optional<ChannelPermission>& permission, const QStringList& keys,
            const std::optional<QString>& channelSonId = std::nullopt) {
    return permission && permission->hasAnyPower(keys, channelSonId);
}

ContextMenuItem entry(const QString& text, const char* icon, std::function<void()> action,
                      std::optional<QColor> color = std::nullopt) {
    ContextMenuItem item;
    item.text = text;
    item.icon = shellIcon(QString::fromLatin1(icon));
    item.onTriggered = std::move(action);
    item.color = color;
    return item;
}

QCoro::Task<> nothing() {
    co_return;
}

} // namespace

void ChannelPage::showGroupContextMenu(const QString& groupId, QPoint globalPos) {
    const std::optional<ChannelPermission> permission = permissionNow();
    const bool serverMuted = isMuted();
    QPointer<ChannelPage> self(this);
    // Every entry acts on the group that was clicked, found again by its id when chosen.
    auto onGroup = [self, groupId](void (*act)(ChannelPage&, const ChannelGroup&)) {
        return [self, groupId, act] {
            if (!self || !self->m_channel)
                return;
            if (const ChannelGroup* group = channel_tree::findGroup(*self->m_channel, groupId))
                act(*self, *group);
        };
    };
    ContextMenuBuilder build = [=](ContextMenuPanel& menu) {
        menu.addItem(entry(t::kMarkRead, "done_all", [self, groupId] {
            if (self)
                fireAndForget(self->markGroupAsRead(groupId), pt::kMarkReadFailed);
        }));
        if (grants(permission, {P::kEditChannel}))
            menu.addItem(entry(t::kCreateGroup, "new_folder", [self] {
                if (self)
                    CreateGroupDialog::open(self, self->m_channelId, self->reloadAction());
            }));
        if (grants(permission, {P::kEditChannel, P::kDeleteChannel, P::kEditRole}))
            menu.addItem(
                entry(pt::kEditGroup, "edit", onGroup([](ChannelPage& page, const ChannelGroup& group) {
                          ChannelDialogs::instance().showGroupSettings(&page, group.id, group.name,
                                                                       page.m_channelId, page.deletedAction(),
                                                                       page.m_subChannel);
                      })));
        if (grants(permission, {P::kEditChannel}))
            menu.addItem(
                entry(t::kCreateChannel, "add_box", onGroup([](ChannelPage& page, const ChannelGroup& group) {
                          CreateChannelDialog::open(&page, page.m_channelId, group.id, page.reloadAction());
                      })));
        menu.addItem(entry(serverMuted ? pt::kUnmuteServer : pt::kMuteServer,
                           serverMuted ? "notifications_active" : "notifications_off", [self] {
                               if (self)
                                   fireAndForget(self->toggleMute(), pt::kMuteFailed);
                           }));
        if (grants(permission, {P::kDeleteChannel}))
            menu.addItem(entry(t::kDeleteGroup, "delete",
                               onGroup([](ChannelPage& page, const ChannelGroup& group) {
                                   page.confirmDeleteGroup(group.id);
                               }),
                               channel_colors::kRed));
    };
    fireAndForget(showCustomContextMenu(std::move(build), this, globalPos), t::kDeleteGroup);
}

void ChannelPage::showChannelContextMenu(const ChannelSon& channelSon, QPoint globalPos) {
    const std::optional<ChannelPermission> permission = permissionNow();
    const bool muted = isMuted(channelSon.id);
    const ChannelSon son = channelSon;
    QPointer<ChannelPage> self(this);
    ContextMenuBuilder build = [=](ContextMenuPanel& menu) {
        if (grants(permission, {P::kCreateInvite}, son.id))
            menu.addItem(entry(t::kInvite, "person_add", [self, son] {
                if (self)
                    ChannelDialogs::instance().showInvite(
                        self, self->m_channelId,
                        self->m_channel ? self->m_channel->name.value_or(QString()) : QString(), son.id);
            }));
        if (grants(permission, {P::kEditChannel, P::kDeleteChannel, P::kEditRole}))
            menu.addItem(entry(t::kEditChannel, "edit", [self, son] {
                if (self)
                    ChannelDialogs::instance().showChannelSonSettings(self, self->m_channelId, son.name,
                                                                      son.id, self->deletedAction());
            }));
        menu.addItem(entry(t::kMarkRead, "done_all", [self, son] {
            if (self)
                fireAndForget(self->markChannelSonAsRead(son.id), pt::kMarkReadFailed);
        }));
        menu.addItem(entry(muted ? t::kUnmute : t::kMute,
                           muted ? "notifications_active" : "notifications_off", [self, son] {
                               if (self)
                                   fireAndForget(self->toggleMute(son.id), pt::kMuteFailed);
                           }));
        if (grants(permission, {P::kDeleteChannel}))
            menu.addItem(entry(
                t::kDeleteChannel, "delete",
                [self, son] {
                    if (self)
                        self->confirmDeleteChannelSon(son);
                },
                channel_colors::kRed));
    };
    fireAndForget(showCustomContextMenu(std::move(build), this, globalPos), t::kDeleteChannel);
}

std::function<void(std::optional<QString>)> ChannelPage::deletedAction() {
    QPointer<ChannelPage> self(this);
    return [self](std::optional<QString> next) {
        if (!self)
            return;
        self->startInitData();
        if (next && !next->isEmpty())
            self->navigateTo(*next);
    };
}

QCoro::Task<> ChannelPage::afterDelete(std::optional<QString> next) {
    QPointer<ChannelPage> self(this);
    const SessionGuard<ChannelPage> session(this, AppContext::current().session());
    startInitData();
    auto* navigator = AppContext::current().find<Navigator>();
    if (navigator && navigator->hasScreen()) {
        try {
            QCoro::Task<> reload = ChannelProvider::loadChannelsWithContext(this);
            co_await std::move(reload);
        } catch (...) {
            // The delete went through; the joined servers come right with the next load.
            diag(t::kDeleteGroup + QStringLiteral(": ") + exceptionText(std::current_exception()));
        }
    }
    if (session && next && !next->isEmpty())
        self->navigateTo(*next);
}

void ChannelPage::confirmDeleteGroup(const QString& groupId) {
    if (!m_channel)
        return;
    const ChannelGroup* group = channel_tree::findGroup(*m_channel, groupId);
    if (!group)
        return;
    ConfirmDialogOptions options;
    options.icon = shellIcon(QStringLiteral("delete"));
    options.iconColor = channel_colors::kRed;
    QPointer<ChannelPage> self(this);
    options.onConfirm = [self, channelId = m_channelId, groupId]() -> QCoro::Task<> {
        if (!self)
            return nothing();
        return self->deleteAndFollow([channelId, groupId]() -> QCoro::Task<std::optional<QString>> {
            ChannelSonGroupApi groups(ApiService::instance());
            QCoro::Task<std::optional<QString>> request = groups.deleteGroup(channelId, groupId);
            co_return co_await std::move(request);
        });
    };
    showConfirmDialog(this, t::kDeleteGroup,
                      t::kDeleteGroupAsk + t::quoted(group->name) + t::kDeleteGroupAskEnd,
                      std::move(options));
}

void ChannelPage::confirmDeleteChannelSon(const ChannelSon& channelSon) {
    ConfirmDialogOptions options;
    options.icon = shellIcon(QStringLiteral("delete"));
    options.iconColor = channel_colors::kRed;
    QPointer<ChannelPage> self(this);
    options.onConfirm = [self, channelId = m_channelId, sonId = channelSon.id]() -> QCoro::Task<> {
        if (!self)
            return nothing();
        return self->deleteAndFollow([channelId, sonId]() -> QCoro::Task<std::optional<QString>> {
            ChannelSonApi sons(ApiService::instance());
            QCoro::Task<std::optional<QString>> request = sons.deleteChannelSon(channelId, sonId);
            co_return co_await std::move(request);
        });
    };
    showConfirmDialog(this, t::kDeleteChannel,
                      t::kDeleteChannelAsk + t::quoted(channelSon.name) + t::kDeleteChannelAskEnd,
                      std::move(options));
}

// A failed delete reaches the confirmation, which stays open; nothing is reloaded then.
QCoro::Task<> ChannelPage::deleteAndFollow(std::function<QCoro::Task<std::optional<QString>>()> request) {
    QPointer<ChannelPage> self(this);
    QCoro::Task<std::optional<QString>> sent = request();
    const std::optional<QString> next = co_await std::move(sent);
    if (!self)
        co_return;
    QCoro::Task<> follow = afterDelete(next);
    co_await std::move(follow);
}

bool ChannelPage::isMuted(const std::optional<QString>& channelSonId) const {
    return channel_tree::isMuted(m_channel, channelSonId);
}

QCoro::Task<> ChannelPage::toggleMute(std::optional<QString> channelSonId) {
    QPointer<ChannelPage> self(this);
    const QString channelId = m_channelId;
    const SessionGuard<ChannelPage> session(this, AppContext::current().session());
    const bool wasMuted = isMuted(channelSonId);
    try {
        ChannelMuteApi mute(ApiService::instance());
        ChannelUnreadApi unread(ApiService::instance());
        if (wasMuted) {
            QCoro::Task<> cancel = mute.cancelMute(channelId, channelSonId);
            co_await std::move(cancel);
        } else {
            QCoro::Task<> set = mute.setMute(channelId, channelSonId);
            co_await std::move(set);
            QCoro::Task<> clear = channelSonId ? unread.clearChannelSonUnread(channelId, *channelSonId)
                                               : unread.clearChannelUnread(channelId);
            co_await std::move(clear);
            if (session) {
                auto& counts = AppContext::current().get<ChannelUnreadProvider>();
                if (channelSonId)
                    counts.clearChannelSonUnread(channelId, *channelSonId);
                else
                    counts.clearChannelUnread(channelId);
            }
        }
        if (!session)
            co_return;
        auto& counts = AppContext::current().get<ChannelUnreadProvider>();
        if (channelSonId)
            counts.updateChannelSonMuteStatus(channelId, *channelSonId, !wasMuted);
        else
            counts.updateChannelMuteStatus(channelId, !wasMuted);
        if (!self->m_channel)
            co_return;
        self->m_channel =
            channelSonId ? channel_tree::withSonMuted(std::move(*self->m_channel), *channelSonId, !wasMuted)
                         : channel_tree::withServerMuted(std::move(*self->m_channel), !wasMuted);
        self->refreshRows();
    } catch (...) {
        ToastManager::showError((wasMuted ? pt::kMuteFailedCancel : pt::kMuteFailedSet) + pt::kMuteFailed +
                                exceptionText(std::current_exception()));
    }
}

QCoro::Task<> ChannelPage::markGroupAsRead(QString groupId) {
    if (!m_channel || !m_channel->channelGroups) {
        ToastManager::showError(pt::kGroupNotFound);
        co_return;
    }
    const ChannelGroup* found = channel_tree::findGroup(*m_channel, groupId);
    if (!found) {
        ToastManager::showError(pt::kMarkReadFailed + pt::kGroupNotFound);
        co_return;
    }
    const ChannelGroup group = *found;
    QPointer<ChannelPage> self(this);
    const QString channelId = m_channelId;
    const SessionGuard<ChannelPage> session(this, AppContext::current().session());
    try {
        ChannelUnreadApi unread(ApiService::instance());
        for (const ChannelSon& son : group.channelSons) {
            QCoro::Task<> clear = unread.clearChannelSonUnread(channelId, son.id);
            co_await std::move(clear);
            if (session)
                AppContext::current().get<ChannelUnreadProvider>().clearChannelSonUnread(channelId, son.id);
        }
    } catch (...) {
        ToastManager::showError(pt::kMarkReadFailed + exceptionText(std::current_exception()));
        co_return;
    }
    if (session && self->m_channel) {
        self->m_channel = channel_tree::withGroupRead(std::move(*self->m_channel), groupId);
        self->refreshRows();
    }
    ToastManager::showSuccess(pt::kGroupReadStart + t::quoted(group.name) + pt::kGroupReadEnd);
}

QCoro::Task<> ChannelPage::markChannelSonAsRead(QString channelSonId) {
    QPointer<ChannelPage> self(this);
    const QString channelId = m_channelId;
    const SessionGuard<ChannelPage> session(this, AppContext::current().session());
    try {
        ChannelUnreadApi unread(ApiService::instance());
        QCoro::Task<> clear = unread.clearChannelSonUnread(channelId, channelSonId);
        co_await std::move(clear);
        if (!session)
            co_return;
        AppContext::current().get<ChannelUnreadProvider>().clearChannelSonUnread(channelId, channelSonId);
        if (self->m_channel) {
            self->m_channel = channel_tree::withSonRead(std::move(*self->m_channel), channelSonId);
            self->refreshRows();
        }
    } catch (...) {
        ToastManager::showError(pt::kMarkReadFailed + exceptionText(std::current_exception()));
    }
}

} // namespace orvo
