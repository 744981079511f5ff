#pragma once

#include "widgets/dialogs/dialog_card.h"
#include "widgets/settings/settings_shell.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <functional>

class QWidget;

namespace orvo {

class AppTextField;
class DialogButton;

// Deleting a server: the user types its name exactly (no trimming, case and spaces count) to
// enable "删除服务器"; confirming awaits the confirm action, closing on success and staying open,
// with the typed name, on failure.
class DeleteChannelDialog : public DialogCard {
    Q_OBJECT
public:
    using ConfirmAction = std::function<QCoro::Task<>()>;

    DeleteChannelDialog(QString channelName, ConfirmAction onConfirm, QWidget* parent = nullptr);

    bool canDelete() const;
    bool isDeleting() const { return m_deleting; }
    AppTextField* nameField() const { return m_field; }
    DialogButton* deleteButton() const { return m_delete; }
    DialogButton* cancelButton() const { return m_cancel; }
    void confirm();

private:
    static QCoro::Task<> runConfirm(QPointer<DeleteChannelDialog> self, ConfirmAction action);
    void setDeleting(bool deleting);
    void refresh();

    QString m_channelName;
    ConfirmAction m_onConfirm;
    bool m_deleting = false;
    AppTextField* m_field = nullptr;
    DialogButton* m_delete = nullptr;
    DialogButton* m_cancel = nullptr;
};

// Opens the delete dialog over `context`'s window (a click outside closes it) and completes when
// it has closed.
QCoro::Task<> showDeleteChannelDialog(QWidget* context, QString channelName,
                                      DeleteChannelDialog::ConfirmAction onConfirm);

// "服务器设置": the server's basics, roles, members and invitation links, and its deletion for the
// creator, offered by the user's powers in the open server.
class ChannelSettingsOverlay : public SettingsShell {
    Q_OBJECT
public:
    ChannelSettingsOverlay(QString channelId, QString channelName, QString creatorId,
                           std::function<void()> onClose = {}, QWidget* parent = nullptr);

    // The whole menu before gating.
    static SettingsMenu fullMenu(const QString& channelId, std::function<void()> onDelete);
    DeleteChannelDialog* deleteDialog() const { return m_deleteDialog; }

private:
    void askDelete();
    static QCoro::Task<> deleteServer(QPointer<ChannelSettingsOverlay> self, QString channelId);

    QString m_channelId;
    QString m_channelName;
    QPointer<DeleteChannelDialog> m_deleteDialog;
};

// Opens the server settings over `place`'s window and returns at once; null without an overlay host.
ChannelSettingsOverlay* showChannelSettingsOverlay(QWidget* place, const QString& channelId,
                                                   const QString& channelName, const QString& creatorId);

} // namespace orvo
