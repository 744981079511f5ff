#pragma once

#include "models/cloud_server/server_backup.h"
#include "widgets/dialogs/dialog_card.h"

#include <functional>

namespace orvo {

class AppButton;
class DialogButton;

// The backups page's question before a deletion: the backup's name framed, the warning, "取消"
// and "删除". A tap outside closes it like "取消". While its deleting flag is on, both buttons
// are disabled and "删除" shows "删除中...".
class BackupDeleteDialog : public DialogCard {
    Q_OBJECT
public:
    // `onDelete` runs when "删除" is pressed.
    BackupDeleteDialog(const ServerBackup& backup, std::function<void(BackupDeleteDialog*)> onDelete,
                       QWidget* parent = nullptr);

    // Opens the dialog over `context`'s window; null when there is no overlay host.
    static BackupDeleteDialog* open(QWidget* context, const ServerBackup& backup,
                                    std::function<void(BackupDeleteDialog*)> onDelete);

    bool isDeleting() const { return m_deleting; }
    void setDeleting(bool deleting);
    DialogButton* cancelButton() const { return m_cancel; }
    AppButton* deleteButton() const { return m_delete; }

private:
    std::function<void(BackupDeleteDialog*)> m_onDelete;
    bool m_deleting = false;
    DialogButton* m_cancel = nullptr;
    AppButton* m_delete = nullptr;
};

} // namespace orvo
