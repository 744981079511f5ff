#pragma once

#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>
#include <memory>

namespace orvo {

class CloudServer;

// How to reach a hosted server's files over SFTP: the address ("sftp://" + the host alias + ":" +
// the node's SFTP port) and the user name, each with a copy button, the note that the password
// is the account's own (no password is shown), and the tutorial link on the documentation site.
class FtpInfoDialog : public DialogCard {
    Q_OBJECT
public:
    explicit FtpInfoDialog(const CloudServer& server, QWidget* parent = nullptr);

    // Opens the dialog over `context`'s window (a click outside closes it) and completes when it
    // has closed.
    static QCoro::Task<> show(QWidget* context, std::shared_ptr<CloudServer> server);

    static QString sftpAddress(const CloudServer& server);

    const QString& address() const { return m_address; }
    const QString& userName() const { return m_userName; }
    // As the rows' copy buttons and the tutorial link do.
    void copyAddress() const;
    void copyUserName() const;
    void openTutorial() const;

private:
    QString m_address;
    QString m_userName;
};

} // namespace orvo
