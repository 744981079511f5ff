#include "pages/cloud_server/server_manage/backup/create_backup_dialog.h"

#include "api/cloud_server/servers_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/guard.h"
#include "pages/cloud_server/server_manage/backup/backup_option_box.h"
#include "pages/cloud_server/server_manage/backup/texts.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/server_manage_icons.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/dialog_icon.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_switch.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/theme_watch.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPointer>

namespace orvo {

namespace t = backup_texts;

namespace {

constexpr qsizetype kMaxNameLength = 30;

// The faint red box above the form that names a failed request.
class ErrorBox : public QWidget {
public:
    explicit ErrorBox(QWidget* parent) : QWidget(parent) { followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::withOpacity(ThemeHelper::errorColor(), 0.1));
        p.drawRoundedRect(QRectF(rect()), 8, 8);
    }
};

QLabel* fieldLabel(const QString& text, QWidget* parent) {
    return new ThemedLabel(
        text, [] { return ThemeHelper::textColor(); }, 14, parent, QFont::Medium);
}

} // namespace

CreateBackupDialog::CreateBackupDialog(QString serverId, QWidget* parent)
    : DialogCard(12, parent), m_serverId(std::move(serverId)) {
    setObjectName(QStringLiteral("CreateBackupDialog"));
    setFixedWidth(500);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 20);
    column->setSpacing(16);

    auto* title = new QHBoxLayout;
    title->setSpacing(12);
    title->addWidget(new DialogIcon(
        serverManageIcon(QStringLiteral("backup")), 24, [] { return ThemeHelper::primaryColor(); }, this));
    title->addWidget(new ThemedLabel(
                         t::kNewBackup, [] { return ThemeHelper::textColor(); }, 18, this, QFont::Bold),
                     1);
    column->addLayout(title);

    m_errorBox = new ErrorBox(this);
    auto* errorRow = new QHBoxLayout(m_errorBox);
    errorRow->setContentsMargins(12, 10, 12, 10);
    errorRow->setSpacing(8);
    errorRow->addWidget(new DialogIcon(
        serverManageIcon(QStringLiteral("error")), 20, [] { return ThemeHelper::errorColor(); }, m_errorBox));
    m_errorLabel = new ThemedLabel(
        QString(), [] { return ThemeHelper::errorColor(); }, 14, m_errorBox);
    m_errorLabel->setTextFormat(Qt::PlainText);
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setMaximumLines(4);
    errorRow->addWidget(m_errorLabel, 1);
    m_errorBox->hide();
    column->addWidget(m_errorBox);

    column->addWidget(_buildTextField());
    column->addWidget(_buildMultilineTextField());
    column->addWidget(_buildSwitchField());

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    m_cancel = new DialogButton(DialogButton::Kind::Text, t::kCancel, this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (!m_submitting)
            closeWith();
    });
    buttons->addWidget(m_cancel);
    m_create = new DialogButton(DialogButton::Kind::Filled, t::kCreate, this);
    m_create->setObjectName(QStringLiteral("createButton"));
    connect(m_create, &QPushButton::clicked, this, &CreateBackupDialog::_submitForm);
    buttons->addWidget(m_create);
    column->addLayout(buttons);
    refresh();
}

QWidget* CreateBackupDialog::_buildTextField() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(fieldLabel(t::kNameLabel, box));
    m_name = new AppTextField(box);
    m_name->setObjectName(QStringLiteral("nameField"));
    m_name->setHintText(t::kNameHint);
    column->addWidget(m_name);
    m_nameMessage = new ThemedLabel(
        QString(), [] { return ThemeHelper::errorColor(); }, 12, box);
    m_nameMessage->hide();
    column->addWidget(m_nameMessage);
    return box;
}

QWidget* CreateBackupDialog::_buildMultilineTextField() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(fieldLabel(t::kIgnoredLabel, box));
    m_ignored = new AppTextField(box);
    m_ignored->setObjectName(QStringLiteral("ignoredField"));
    m_ignored->setMaxLines(5);
    m_ignored->setHintText(t::kIgnoredHint);
    column->addWidget(m_ignored);
    auto* help = new ThemedLabel(
        t::kIgnoredHelp, [] { return ThemeHelper::secondaryTextColor(); }, 12, box);
    help->setWordWrap(true);
    column->addWidget(help);
    return box;
}

QWidget* CreateBackupDialog::_buildSwitchField() {
    m_lock = new AppSwitch;
    m_lock->setObjectName(QStringLiteral("lockSwitch"));
    connect(m_lock, &AppSwitch::changed, this, [this](bool checked) {
        m_locked = checked;
        refresh();
    });
    return new BackupOptionBox(t::kLockOption, t::kLockHelp, m_lock, this);
}

CreateBackupDialog* CreateBackupDialog::open(QWidget* context, const QString& serverId) {
    OverlayHost* host = hostFor(context, t::kNewBackup);
    if (!host)
        return nullptr;
    auto* dialog = new CreateBackupDialog(serverId);
    host->openModal(dialog);
    return dialog;
}

QCoro::Task<std::optional<QVariantMap>> CreateBackupDialog::show(QWidget* context, QString serverId) {
    CreateBackupDialog* dialog = open(context, serverId);
    if (!dialog)
        co_return std::nullopt;
    const QVariant result = co_await dialog->layer()->result();
    if (result.typeId() != QMetaType::QVariantMap)
        co_return std::nullopt;
    co_return result.toMap();
}

std::optional<QString> CreateBackupDialog::validateName(const QString& text) {
    const QString name = text.trimmed();
    if (name.isEmpty())
        return t::kNameEmpty;
    if (name.size() > kMaxNameLength)
        return t::kNameTooLong;
    return std::nullopt;
}

QString CreateBackupDialog::nameMessage() const {
    return m_nameMessage->isHidden() ? QString() : m_nameMessage->text();
}

void CreateBackupDialog::_submitForm() {
    if (m_submitting || !isOpen())
        return;
    const std::optional<QString> message = validateName(m_name->text());
    m_nameMessage->setText(message.value_or(QString()));
    m_nameMessage->setVisible(message.has_value());
    m_name->setError(message.has_value());
    if (message)
        return;
    const QString ignored = m_ignored->text().trimmed();
    fireAndForget(submit(m_name->text().trimmed(), m_locked,
                         ignored.isEmpty() ? std::nullopt : std::optional<QString>(ignored)),
                  t::kCreateFailed);
}

QCoro::Task<> CreateBackupDialog::submit(QString name, bool locked, std::optional<QString> ignored) {
    QPointer<CreateBackupDialog> self(this);
    std::optional<QString> failure;
    {
        FlagScope<CreateBackupDialog> busy(this, &CreateBackupDialog::m_submitting);
        m_error.clear();
        refresh();
        // The client lives in this frame: the dialog may be closed while the request runs.
        ServersApi api(AppContext::current().get<ApiService>());
        try {
            QCoro::Task<> call = api.createBackup(m_serverId, name, locked, ignored);
            co_await std::move(call);
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
    }
    if (!self || !self->isOpen())
        co_return;
    if (failure) {
        m_error = t::kCreateFailed + *failure;
        refresh();
        co_return;
    }
    QVariantMap result;
    result.insert(QStringLiteral("name"), name);
    result.insert(QStringLiteral("excludeFiles"), ignored.value_or(QString()));
    result.insert(QStringLiteral("isLocked"), locked ? QStringLiteral("true") : QStringLiteral("false"));
    closeWith(result);
}

void CreateBackupDialog::refresh() {
    m_errorLabel->setText(m_error);
    m_errorBox->setVisible(!m_error.isEmpty());
    m_lock->setChecked(m_locked);
    m_cancel->setEnabled(!m_submitting);
    m_create->setEnabled(!m_submitting);
    m_create->setBusy(m_submitting);
}

} // namespace orvo
