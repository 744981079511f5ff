#include "widgets/channel/create_group_dialog.h"

#include "api/channel/channel_son_group_api.h"
#include "foundation/async.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/channel/channel_name_field.h"
#include "widgets/channel/channel_texts.h"
#include "widgets/channel/create_dialog_flow.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/dialog_icon.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace orvo {

namespace t = channel_texts;

namespace {
constexpr int kFieldWidth = 400;
}

CreateGroupDialog::CreateGroupDialog(QString channelId, std::function<void()> onCreated, QWidget* parent)
    : DialogCard(12, parent), m_channelId(std::move(channelId)), m_onCreated(std::move(onCreated)) {
    setObjectName(QStringLiteral("CreateGroupDialog"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(20);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(12);
    titleRow->addWidget(new DialogIcon(
        shellIcon(QStringLiteral("new_folder")), 24, [] { return ThemeHelper::primaryColor(); }, this));
    auto* title = new ThemedLabel(
        t::kCreateGroup, [] { return ThemeHelper::textColor(); }, 18, this, QFont::DemiBold);
    title->setObjectName(QStringLiteral("title"));
    titleRow->addWidget(title, 1);
    layout->addLayout(titleRow);

    m_name = new ChannelNameField(ChannelNameField::Look::Outlined, t::kGroupNameHint, this);
    m_name->setObjectName(QStringLiteral("nameField"));
    m_name->setFixedWidth(kFieldWidth);
    connect(m_name, &ChannelNameField::submitted, this, &CreateGroupDialog::handleConfirm);
    layout->addWidget(m_name);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    m_cancel = new DialogButton(DialogButton::Kind::Text, t::kCancel, this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { closeWith(false); });
    buttons->addWidget(m_cancel);
    m_confirm = new AppButton(t::kConfirm, this);
    m_confirm->setObjectName(QStringLiteral("confirmButton"));
    m_confirm->setButtonSize(88, 40);
    m_confirm->setLoadingText(QString());
    m_confirm->setBorderRadius(8);
    m_confirm->setFontSize(14);
    m_confirm->setOnPressed([this] { handleConfirm(); });
    buttons->addWidget(m_confirm);
    layout->addLayout(buttons);
    setCreating(false);
}

CreateGroupDialog* CreateGroupDialog::open(QWidget* context, QString channelId,
                                           std::function<void()> onCreated) {
    OverlayHost* host = hostFor(context, t::kCreateGroup);
    if (!host)
        return nullptr;
    auto* dialog = new CreateGroupDialog(std::move(channelId), std::move(onCreated));
    host->openModal(dialog);
    return dialog;
}

QCoro::Task<std::optional<bool>> CreateGroupDialog::show(QWidget* context, QString channelId,
                                                         std::function<void()> onCreated) {
    CreateGroupDialog* dialog = open(context, std::move(channelId), std::move(onCreated));
    if (!dialog)
        co_return std::nullopt;
    const QVariant result = co_await dialog->layer()->result();
    if (result.typeId() != QMetaType::Bool)
        co_return std::nullopt;
    co_return result.toBool();
}

void CreateGroupDialog::showEvent(QShowEvent* event) {
    DialogCard::showEvent(event);
    m_name->setFocus(Qt::OtherFocusReason);
}

void CreateGroupDialog::handleConfirm() {
    const QString name = m_name->text().trimmed();
    if (name.isEmpty() || m_isCreating)
        return;
    setCreating(true);
    fireAndForget(create(name), t::kCreateGroup);
}

QCoro::Task<> CreateGroupDialog::create(QString name) {
    QPointer<CreateGroupDialog> self(this);
    ChannelSonGroupApi groups(ApiService::instance());
    QCoro::Task<> request = groups.createGroup(m_channelId, name);
    QCoro::Task<> finish = finishCreation(this, std::move(request), m_onCreated, [self] {
        if (self)
            self->setCreating(false);
    });
    co_await std::move(finish);
}

void CreateGroupDialog::setCreating(bool creating) {
    m_isCreating = creating;
    showCreating(m_confirm, m_cancel, creating);
}

} // namespace orvo
