#include "pages/cloud_server/server_manage/database/create_database_dialog.h"

#include "api/cloud_server/servers_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/guard.h"
#include "pages/cloud_server/server_manage/database/texts.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/server_manage_icons.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/dialog_icon.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_text_field.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/toast_manager.h"

#include <QBoxLayout>
#include <QPointer>

namespace orvo {

namespace t = database_texts;

namespace {

// A label, its field and the field's message (hidden until the form is checked).
AppTextField* addField(QVBoxLayout* column, const QString& label, const QString& hint, const QString& text,
                       QLabel*& message, QWidget* parent) {
    column->addWidget(new ThemedLabel(
        label, [] { return ThemeHelper::textColor(); }, 14, parent, QFont::Medium));
    auto* field = new AppTextField(parent);
    field->setHintText(hint);
    field->setText(text);
    column->addWidget(field);
    message = new ThemedLabel(
        QString(), [] { return ThemeHelper::errorColor(); }, 12, parent);
    message->hide();
    column->addWidget(message);
    return field;
}

void showMessage(QLabel* label, const QString& message) {
    label->setText(message);
    label->setVisible(!message.isEmpty());
}

} // namespace

CreateDatabaseDialog::CreateDatabaseDialog(std::function<void()> onCreated, QString serverId, QWidget* parent)
    : DialogCard(12, parent), m_onCreated(std::move(onCreated)), m_serverId(std::move(serverId)) {
    setObjectName(QStringLiteral("CreateDatabaseDialog"));
    setFixedWidth(500);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 20);
    column->setSpacing(8);

    auto* title = new QHBoxLayout;
    title->setSpacing(12);
    title->addWidget(new DialogIcon(
        serverManageIcon(QStringLiteral("storage")), 24, [] { return ThemeHelper::primaryColor(); }, this));
    title->addWidget(new ThemedLabel(
                         t::kCreateTitle, [] { return ThemeHelper::textColor(); }, 20, this, QFont::Bold),
                     1);
    column->addLayout(title);
    column->addSpacing(12);

    m_name = addField(column, t::kNameLabel, t::kNameHint, QString(), m_nameMessage, this);
    m_name->setObjectName(QStringLiteral("nameField"));
    column->addSpacing(8);
    m_remote = addField(column, t::kRemoteLabel, t::kRemoteHint, QStringLiteral("%"), m_remoteMessage, this);
    m_remote->setObjectName(QStringLiteral("remoteField"));
    auto* help = new ThemedLabel(
        t::kRemoteHelp, [] { return ThemeHelper::secondaryTextColor(); }, 12, this);
    help->setWordWrap(true);
    column->addWidget(help);
    column->addSpacing(16);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    m_cancel = new DialogButton(DialogButton::Kind::Text, t::kCancel, this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(m_cancel, &QPushButton::clicked, this, &CreateDatabaseDialog::cancel);
    buttons->addWidget(m_cancel);
    m_create = new DialogButton(DialogButton::Kind::Filled, t::kCreate, this);
    m_create->setObjectName(QStringLiteral("createButton"));
    connect(m_create, &QPushButton::clicked, this, &CreateDatabaseDialog::submit);
    buttons->addWidget(m_create);
    column->addLayout(buttons);
    refresh();
}

CreateDatabaseDialog* CreateDatabaseDialog::open(QWidget* context, std::function<void()> onCreated,
                                                 const QString& serverId) {
    OverlayHost* host = hostFor(context, t::kCreateTitle);
    if (!host)
        return nullptr;
    auto* dialog = new CreateDatabaseDialog(std::move(onCreated), serverId);
    ModalOptions options;
    options.barrierDismissible = false;
    host->openModal(dialog, options);
    return dialog;
}

QCoro::Task<> CreateDatabaseDialog::show(QWidget* context, std::function<void()> onCreated,
                                         QString serverId) {
    CreateDatabaseDialog* dialog = open(context, std::move(onCreated), serverId);
    if (!dialog)
        co_return;
    co_await dialog->layer()->result();
}

QString CreateDatabaseDialog::nameMessage() const {
    return m_nameMessage->isHidden() ? QString() : m_nameMessage->text();
}

QString CreateDatabaseDialog::remoteMessage() const {
    return m_remoteMessage->isHidden() ? QString() : m_remoteMessage->text();
}

void CreateDatabaseDialog::cancel() {
    if (!m_busy)
        closeWith();
}

void CreateDatabaseDialog::submit() {
    if (m_busy || !isOpen())
        return;
    // Checked and sent as typed: blanks are a value.
    const QString name = m_name->text();
    const QString remote = m_remote->text();
    showMessage(m_nameMessage, name.isEmpty() ? t::kNameHint : QString());
    showMessage(m_remoteMessage, remote.isEmpty() ? t::kRemoteHint : QString());
    if (name.isEmpty() || remote.isEmpty())
        return;
    fireAndForget(create(name, remote), t::kCreateAction);
}

QCoro::Task<> CreateDatabaseDialog::create(QString name, QString remote) {
    QPointer<CreateDatabaseDialog> self(this);
    const std::function<void()> onCreated = m_onCreated;
    bool created = false;
    {
        FlagScope<CreateDatabaseDialog> busy(this, &CreateDatabaseDialog::m_busy);
        refresh();
        // The client lives in this frame, whatever becomes of the dialog.
        ServersApi api(AppContext::current().get<ApiService>());
        try {
            QCoro::Task<ServerDatabase> call = api.createDatabase(m_serverId, name, remote);
            co_await std::move(call);
            created = true;
        } catch (const std::exception&) {
            // The API client's toast is the only message.
        }
    }
    if (!self || !self->isOpen())
        co_return;
    if (!created) {
        refresh();
        co_return;
    }
    closeWith();
    ToastManager::showSuccess(t::kDatabasePrefix + u'"' + name + u'"' + t::kCreated);
    if (onCreated)
        onCreated();
}

void CreateDatabaseDialog::refresh() {
    m_name->setEnabled(!m_busy);
    m_remote->setEnabled(!m_busy);
    m_cancel->setEnabled(!m_busy);
    m_create->setEnabled(!m_busy);
    m_create->setBusy(m_busy);
}

} // namespace orvo
