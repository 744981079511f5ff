#pragma once

#include "models/cloud_server/server_database.h"
#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <functional>

namespace orvo {

class AppButton;
class DetailItem;
class PasswordItemWidget;

// Everything needed to connect to one database, each value with its copy button: name, host,
// allowed hosts, user name, the password (masked until asked) and a JDBC text that never shows
// the password. "重置密码" asks first, then has the backend set a new one; after every successful
// reset the callback runs (the page reloads its list, where the new password is read).
class DatabaseDetailsDialog : public DialogCard {
    Q_OBJECT
public:
    DatabaseDetailsDialog(ServerDatabase database, std::function<void()> onReset, QString serverId,
                          QWidget* parent = nullptr);

    // Opens the dialog over `context`'s window (a click outside closes it) and completes when it
    // has closed.
    static QCoro::Task<> show(QWidget* context, ServerDatabase database, std::function<void()> onReset,
                              QString serverId);
    // Opens the dialog and returns it; null when there is no overlay host.
    static DatabaseDetailsDialog* open(QWidget* context, const ServerDatabase& database,
                                       std::function<void()> onReset, const QString& serverId);

    QString jdbcText() const { return m_jdbc; }
    QList<DetailItem*> items() const { return m_items; }
    PasswordItemWidget* passwordItem() const { return m_password; }
    AppButton* resetButton() const { return m_reset; }
    bool isResetting() const { return m_resetting; }

    void _resetPassword();

    // The whole content's height: the layer keeps it within 80 % of the window.
    QSize sizeHint() const override;

private:
    static QCoro::Task<> resetPassword(QPointer<DatabaseDetailsDialog> dialog, QString serverId,
                                       QString databaseId, std::function<void()> onReset);
    QWidget* _buildDetailItem(const QString& label, const QString& value, bool isMultiLine = false);
    void setResetting(bool resetting);

    ServerDatabase m_database;
    QString m_jdbc;
    std::function<void()> m_onReset;
    QString m_serverId;
    bool m_resetting = false;
    QList<DetailItem*> m_items;
    PasswordItemWidget* m_password = nullptr;
    AppButton* m_reset = nullptr;
    QWidget* m_content = nullptr;
};

} // namespace orvo
