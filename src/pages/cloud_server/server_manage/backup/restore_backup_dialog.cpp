#include "pages/cloud_server/server_manage/backup/restore_backup_dialog.h"

#include "api/cloud_server/servers_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/guard.h"
#include "pages/cloud_server/server_manage/backup/backup_name_box.h"
#include "pages/cloud_server/server_manage/backup/backup_option_box.h"
#include "pages/cloud_server/server_manage/backup/texts.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/server_manage_icons.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/dialog_icon.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_check_box.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/toast_manager.h"

#include <QBoxLayout>
#include <QPointer>

namespace orvo {

namespace t = backup_texts;

namespace {

const QColor kBlue(0x21, 0x96, 0xF3);
const QColor kOrange(0xFF, 0x98, 0x00);
const QColor kGreen(0x4C, 0xAF, 0x50);

} // namespace

RestoreBackupDialog::RestoreBackupDialog(ServerBackup backup, QString serverId, QWidget* parent)
    : DialogCard(12, parent), m_backup(std::move(backup)), m_serverId(std::move(serverId)) {
    setObjectName(QStringLiteral("RestoreBackupDialog"));
    setFixedWidth(500);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 20);
    column->setSpacing(16);

    auto* title = new QHBoxLayout;
    title->setSpacing(12);
    title->addWidget(new DialogIcon(
        serverManageIcon(QStringLiteral("restore")), 24, [] { return kBlue; }, this));
    title->addWidget(new ThemedLabel(
                         t::kConfirmRestore, [] { return ThemeHelper::textColor(); }, 18, this, QFont::Bold),
                     1);
    column->addLayout(title);
    auto* question = new ThemedLabel(
        t::kRestoreQuestion, [] { return ThemeHelper::textColor(); }, 14, this);
    question->setWordWrap(true);
    column->addWidget(question);
    column->addWidget(new BackupNameBox(
        serverManageIcon(m_backup.isLocked ? QStringLiteral("lock") : QStringLiteral("backup")),
        m_backup.isLocked ? kOrange : kGreen, m_backup.name, QFont::Bold, this));

    m_check = new AppCheckBox;
    m_check->setObjectName(QStringLiteral("deleteFilesBox"));
    m_check->setOutlineColor([] { return ThemeHelper::dividerColor(); });
    connect(m_check, &QAbstractButton::toggled, this, &RestoreBackupDialog::setDeleteFiles);
    m_option = new BackupOptionBox(t::kDeleteFiles, t::kDeleteFilesHelp, m_check, this);
    m_option->setObjectName(QStringLiteral("deleteFilesOption"));
    m_option->setOnTap([this] { setDeleteFiles(!m_deleteFiles); });
    column->addWidget(m_option);

    auto* warning = new ThemedLabel(
        t::kRestoreWarning, [] { return ThemeHelper::errorColor(); }, 14, this, QFont::Medium);
    warning->setWordWrap(true);
    column->addWidget(warning);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    m_cancel = new DialogButton(DialogButton::Kind::Text, t::kCancel, this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (!m_restoring)
            closeWith(false);
    });
    buttons->addWidget(m_cancel);
    m_restore = new DialogButton(DialogButton::Kind::Filled, t::kRestore, this);
    m_restore->setObjectName(QStringLiteral("restoreButton"));
    connect(m_restore, &QPushButton::clicked, this, &RestoreBackupDialog::restore);
    buttons->addWidget(m_restore);
    column->addLayout(buttons);
    refresh();
}

RestoreBackupDialog* RestoreBackupDialog::show(QWidget* context, const ServerBackup& backup,
                                               const QString& serverId) {
    OverlayHost* host = hostFor(context, t::kConfirmRestore);
    if (!host)
        return nullptr;
    auto* dialog = new RestoreBackupDialog(backup, serverId);
    ModalOptions options;
    options.dismissResult = false;
    host->openModal(dialog, options);
    return dialog;
}

void RestoreBackupDialog::setDeleteFiles(bool deleteFiles) {
    m_deleteFiles = deleteFiles;
    refresh();
}

void RestoreBackupDialog::restore() {
    if (m_restoring || !isOpen())
        return;
    fireAndForget(restoreBackup(m_backup.uuid, m_deleteFiles), t::kRestoreAction);
}

QCoro::Task<> RestoreBackupDialog::restoreBackup(QString uuid, bool truncate) {
    QPointer<RestoreBackupDialog> self(this);
    bool started = false;
    {
        FlagScope<RestoreBackupDialog> busy(this, &RestoreBackupDialog::m_restoring);
        refresh();
        // The client lives in this frame: the dialog may be closed while the request runs.
        ServersApi api(AppContext::current().get<ApiService>());
        try {
            QCoro::Task<> call = api.restoreBackup(m_serverId, uuid, truncate);
            co_await std::move(call);
            started = true;
        } catch (const std::exception&) {
            // The API client's toast is the only message.
        }
    }
    if (started)
        ToastManager::showInfo(t::kRestoreStarted);
    if (!self || !self->isOpen())
        co_return;
    if (started)
        closeWith(true);
    else
        refresh();
}

void RestoreBackupDialog::refresh() {
    {
        const QSignalBlocker quiet(m_check);
        m_check->setChecked(m_deleteFiles);
    }
    m_option->setEnabled(!m_restoring);
    m_cancel->setEnabled(!m_restoring);
    m_restore->setEnabled(!m_restoring);
    m_restore->setBusy(m_restoring);
}

} // namespace orvo
