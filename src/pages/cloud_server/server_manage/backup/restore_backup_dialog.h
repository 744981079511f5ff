#pragma once

#include "models/cloud_server/server_backup.h"
#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>

namespace orvo {

class AppCheckBox;
class BackupOptionBox;
class DialogButton;

// Confirms restoring one backup onto its server, optionally deleting every file first. The
// restore itself is followed through the server's daemon connection. A tap outside closes the
// dialog at any time; "回档已开始" is shown for a started restore even then.
class RestoreBackupDialog : public DialogCard {
    Q_OBJECT
public:
    RestoreBackupDialog(ServerBackup backup, QString serverId, QWidget* parent = nullptr);

    // Opens the dialog over `context`'s window and returns at once (null when there is no overlay
    // host); the dialog closes with true after a started restore, false after "取消".
    static RestoreBackupDialog* show(QWidget* context, const ServerBackup& backup, const QString& serverId);

    bool deleteFiles() const { return m_deleteFiles; }
    bool isRestoring() const { return m_restoring; }
    BackupOptionBox* deleteFilesOption() const { return m_option; }
    AppCheckBox* deleteFilesBox() const { return m_check; }
    DialogButton* cancelButton() const { return m_cancel; }
    DialogButton* restoreButton() const { return m_restore; }

    void restore();

private:
    QCoro::Task<> restoreBackup(QString uuid, bool truncate);
    void setDeleteFiles(bool deleteFiles);
    void refresh();

    ServerBackup m_backup;
    QString m_serverId;
    bool m_deleteFiles = false;
    bool m_restoring = false;
    BackupOptionBox* m_option = nullptr;
    AppCheckBox* m_check = nullptr;
    DialogButton* m_cancel = nullptr;
    DialogButton* m_restore = nullptr;
};

} // namespace orvo
