#include "widgets/channel/change_role_dialog.h"

#include "api/channel/channel_user_role_api.h"
#include "foundation/async.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/channel/member_invite_texts.h"
#include "widgets/channel/role_hover_container.h"
#include "widgets/channel/role_tag.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/dialog_icon.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/flow_layout.h"
#include "widgets/form/app_check_box.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/scroll_column.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace orvo {

namespace t = member_invite_texts;

namespace {

constexpr int kContentWidth = 3 * ChangeRoleDialog::kEntryWidth + 2 * 12;
constexpr int kGap = 12;

} // namespace

ChangeRoleDialog::ChangeRoleDialog(QString channelId, ChannelUserSetting member, QList<ChannelRole> roles,
                                   std::function<void()> onSaved, QWidget* parent)
    : DialogCard(12, parent), m_channelId(std::move(channelId)), m_member(std::move(member)),
      m_roles(std::move(roles)), m_onSaved(std::move(onSaved)) {
    setObjectName(QStringLiteral("ChangeRoleDialog"));
    for (const ChannelUserRole& held : m_member.channelUserRoles)
        if (!m_selected.contains(held.roleId))
            m_selected.append(held.roleId);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 20);
    column->setSpacing(16);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(12);
    titleRow->addWidget(new DialogIcon(
        shellIcon(QStringLiteral("edit")), 24, [] { return ThemeHelper::primaryColor(); }, this));
    titleRow->addWidget(
        new ThemedLabel(
            t::kChangeRole, [] { return ThemeHelper::textColor(); }, 18, this, QFont::DemiBold),
        1);
    column->addLayout(titleRow);
    auto* text = new ThemedLabel(
        t::kPickRoles + m_member.user.nickname.value_or(QString()) + t::kPickRolesEnd,
        [] { return ThemeHelper::textColor(); }, 14, this);
    text->setWordWrap(true);
    text->setFixedWidth(kContentWidth);
    column->addWidget(text);

    auto* list = new QWidget;
    auto* flow = new FlowLayout(list, kGap, kGap);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const ChannelRole& role : m_roles) {
        const QString id = role.id.value_or(QString());
        auto* content = new QWidget;
        auto* row = new QHBoxLayout(content);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        auto* box = new AppCheckBox(content);
        box->setCheckable(true);
        box->setChecked(m_selected.contains(id));
        connect(box, &QAbstractButton::toggled, this, [this, id](bool ticked) { setTicked(id, ticked); });
        row->addWidget(box);
        row->addWidget(new RoleTag(role.roleName.value_or(QString()), role.roleColor.value_or(QString()),
                                   role.roleColorType, false, 32, 16, 13));
        row->addStretch(1);
        auto* entry = new RoleHoverContainer(content, [this, id] { toggle(id); });
        entry->setFixedWidth(kEntryWidth);
        flow->addWidget(entry);
        m_entries.append(entry);
        m_boxes.append(box);
    }
    ScrollColumn scroll = makeScrollColumn();
    scroll.content->setAutoFillBackground(false); // on the card's colour, as the rest of the dialog
    scroll.column->addWidget(list);
    scroll.area->setFixedWidth(kContentWidth + kGap);
    scroll.area->setFixedHeight(std::min(kMaxListHeight, flow->heightForWidth(kContentWidth)));
    column->addWidget(scroll.area);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    m_cancel = new DialogButton(DialogButton::Kind::Text, t::kCancel, this);
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { closeWith(false); });
    buttons->addWidget(m_cancel);
    m_confirm = new DialogButton(DialogButton::Kind::Filled, t::kConfirm, this);
    connect(m_confirm, &QAbstractButton::clicked, this, &ChangeRoleDialog::save);
    buttons->addWidget(m_confirm);
    column->addLayout(buttons);
}

ChangeRoleDialog* ChangeRoleDialog::open(QWidget* context, QString channelId, ChannelUserSetting member,
                                         QList<ChannelRole> roles, std::function<void()> onSaved) {
    OverlayHost* host = hostFor(context, t::kChangeRole);
    if (!host)
        return nullptr;
    auto* dialog =
        new ChangeRoleDialog(std::move(channelId), std::move(member), std::move(roles), std::move(onSaved));
    host->openModal(dialog);
    return dialog;
}

void ChangeRoleDialog::toggle(const QString& roleId) {
    if (m_saving)
        return;
    setTicked(roleId, !m_selected.contains(roleId));
}

void ChangeRoleDialog::setTicked(const QString& roleId, bool ticked) {
    if (ticked && !m_selected.contains(roleId))
        m_selected.append(roleId);
    else if (!ticked)
        m_selected.removeAll(roleId);
    for (qsizetype i = 0; i < m_roles.size(); ++i) {
        if (m_roles[i].id.value_or(QString()) != roleId || m_boxes[i]->isChecked() == ticked)
            continue;
        const QSignalBlocker quiet(m_boxes[i]);
        m_boxes[i]->setChecked(ticked);
    }
}

void ChangeRoleDialog::setSaving(bool saving) {
    m_saving = saving;
    m_confirm->setBusy(saving, t::kProcessing);
    m_confirm->setEnabled(!saving);
    m_cancel->setEnabled(!saving);
    for (AppCheckBox* box : m_boxes)
        box->setEnabled(!saving);
    for (RoleHoverContainer* entry : m_entries)
        entry->setDisabled(saving);
}

void ChangeRoleDialog::save() {
    if (m_saving || !isOpen())
        return;
    setSaving(true);
    fireAndForget(
        runSave(QPointer<ChangeRoleDialog>(this), m_channelId, m_selected, m_member.userId, m_onSaved),
        t::kChangeRole);
}

QCoro::Task<> ChangeRoleDialog::runSave(QPointer<ChangeRoleDialog> self, QString channelId,
                                        QStringList roleIds, QString userId, std::function<void()> onSaved) {
    try {
        ChannelUserRoleApi api(ApiService::instance());
        QCoro::Task<> request =
            api.updateUserRoles(std::move(channelId), std::move(roleIds), std::move(userId));
        co_await std::move(request);
    } catch (...) {
        // The API client has shown the backend's message; the choice stays for another try.
        if (self)
            self->setSaving(false);
        co_return;
    }
    if (self) {
        self->setSaving(false);
        self->closeWith(true);
    }
    if (onSaved)
        onSaved();
}

} // namespace orvo
