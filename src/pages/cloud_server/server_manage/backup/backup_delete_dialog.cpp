#include "pages/cloud_server/server_manage/backup/backup_delete_dialog.h"

#include "pages/cloud_server/server_manage/backup/backup_name_box.h"
#include "pages/cloud_server/server_manage/backup/texts.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/server_manage_icons.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/dialog_icon.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/overlay/overlay_host.h"

#include <QBoxLayout>

namespace orvo {

namespace t = backup_texts;

BackupDeleteDialog::BackupDeleteDialog(const ServerBackup& backup,
                                       std::function<void(BackupDeleteDialog*)> onDelete, QWidget* parent)
    : DialogCard(12, parent), m_onDelete(std::move(onDelete)) {
    setObjectName(QStringLiteral("BackupDeleteDialog"));
    setFixedWidth(500);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 20);
    column->setSpacing(16);
    auto* title = new QHBoxLayout;
    title->setSpacing(12);
    title->addWidget(new DialogIcon(
        serverManageIcon(QStringLiteral("delete")), 24, [] { return ThemeHelper::errorColor(); }, this));
    title->addWidget(new ThemedLabel(
                         t::kConfirmDelete, [] { return ThemeHelper::textColor(); }, 18, this, QFont::Bold),
                     1);
    column->addLayout(title);
    column->addWidget(new ThemedLabel(
        t::kDeleteQuestion, [] { return ThemeHelper::textColor(); }, 14, this));
    column->addWidget(new BackupNameBox(serverManageIcon(QStringLiteral("backup")), QColor(0x4C, 0xAF, 0x50),
                                        backup.name, QFont::Normal, this));
    auto* warning = new ThemedLabel(
        t::kDeleteWarning, [] { return ThemeHelper::errorColor(); }, 14, this, QFont::Medium);
    warning->setWordWrap(true);
    column->addWidget(warning);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    m_cancel = new DialogButton(DialogButton::Kind::Text, t::kCancel, this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (!m_deleting)
            closeWith(false);
    });
    buttons->addWidget(m_cancel);
    m_delete = new AppButton(t::kDelete, this);
    m_delete->setObjectName(QStringLiteral("deleteButton"));
    m_delete->setBackgroundColor(ThemeHelper::errorColor());
    m_delete->setLoadingText(t::kDeleting);
    m_delete->setOnPressed([this] {
        if (!m_deleting && m_onDelete)
            m_onDelete(this);
    });
    buttons->addWidget(m_delete);
    column->addLayout(buttons);
}

BackupDeleteDialog* BackupDeleteDialog::open(QWidget* context, const ServerBackup& backup,
                                             std::function<void(BackupDeleteDialog*)> onDelete) {
    OverlayHost* host = hostFor(context, t::kConfirmDelete);
    if (!host)
        return nullptr;
    auto* dialog = new BackupDeleteDialog(backup, std::move(onDelete));
    ModalOptions options;
    options.dismissResult = false;
    host->openModal(dialog, options);
    return dialog;
}

void BackupDeleteDialog::setDeleting(bool deleting) {
    m_deleting = deleting;
    m_cancel->setEnabled(!deleting);
    m_delete->setLoading(deleting);
}

} // namespace orvo
