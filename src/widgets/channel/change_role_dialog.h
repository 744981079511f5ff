#pragma once

#include "models/channel/channel_role.h"
#include "models/channel/channel_user_setting.h"
#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>

namespace orvo {

class AppCheckBox;
class DialogButton;
class RoleHoverContainer;

// "更改角色": every role of the server as a tickable entry, the member's current roles ticked.
// The selection keeps its order: the member's roles first, then the ones ticked here in the order
// of ticking. "确定" replaces the member's roles by it; while that runs nothing can be changed.
// Success closes the dialog and runs `onSaved`; a failure keeps it open for another try.
class ChangeRoleDialog : public DialogCard {
    Q_OBJECT
public:
    static constexpr int kEntryWidth = 180;
    static constexpr int kMaxListHeight = 400;

    ChangeRoleDialog(QString channelId, ChannelUserSetting member, QList<ChannelRole> roles,
                     std::function<void()> onSaved, QWidget* parent = nullptr);

    // Opens the dialog over `context`'s window (a tap beside it closes it); null without an overlay.
    static ChangeRoleDialog* open(QWidget* context, QString channelId, ChannelUserSetting member,
                                  QList<ChannelRole> roles, std::function<void()> onSaved);

    const QStringList& selectedRoleIds() const { return m_selected; }
    bool isSaving() const { return m_saving; }
    const QList<RoleHoverContainer*>& entries() const { return m_entries; }
    const QList<AppCheckBox*>& checkBoxes() const { return m_boxes; }
    DialogButton* confirmButton() const { return m_confirm; }
    DialogButton* cancelButton() const { return m_cancel; }

    // Ticks or unticks the role, as a click on its entry does.
    void toggle(const QString& roleId);
    void save();

private:
    static QCoro::Task<> runSave(QPointer<ChangeRoleDialog> self, QString channelId, QStringList roleIds,
                                 QString userId, std::function<void()> onSaved);
    void setTicked(const QString& roleId, bool ticked);
    void setSaving(bool saving);

    QString m_channelId;
    ChannelUserSetting m_member;
    QList<ChannelRole> m_roles;
    std::function<void()> m_onSaved;
    QStringList m_selected;
    bool m_saving = false;
    QList<RoleHoverContainer*> m_entries;
    QList<AppCheckBox*> m_boxes;
    DialogButton* m_confirm = nullptr;
    DialogButton* m_cancel = nullptr;
};

} // namespace orvo
