#pragma once

#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>
#include <functional>

class QLabel;

namespace orvo {

class AppTextField;
class DialogButton;

// Creates a database on a server: a name and the remote hosts allowed to connect ("%" at first),
// both required and sent exactly as typed. A click outside does not close it; while the request
// runs neither button works. After a created database it closes, toasts and runs the callback.
class CreateDatabaseDialog : public DialogCard {
    Q_OBJECT
public:
    CreateDatabaseDialog(std::function<void()> onCreated, QString serverId, QWidget* parent = nullptr);

    // Opens the dialog over `context`'s window and completes when it has closed.
    static QCoro::Task<> show(QWidget* context, std::function<void()> onCreated, QString serverId);
    // Opens the dialog and returns it; null when there is no overlay host.
    static CreateDatabaseDialog* open(QWidget* context, std::function<void()> onCreated,
                                      const QString& serverId);

    AppTextField* nameField() const { return m_name; }
    AppTextField* remoteField() const { return m_remote; }
    // A field's message, empty while it shows none.
    QString nameMessage() const;
    QString remoteMessage() const;
    DialogButton* cancelButton() const { return m_cancel; }
    DialogButton* createButton() const { return m_create; }
    bool isBusy() const { return m_busy; }

    void submit();
    void cancel();

private:
    QCoro::Task<> create(QString name, QString remote);
    void refresh();

    std::function<void()> m_onCreated;
    QString m_serverId;
    bool m_busy = false;
    AppTextField* m_name = nullptr;
    QLabel* m_nameMessage = nullptr;
    AppTextField* m_remote = nullptr;
    QLabel* m_remoteMessage = nullptr;
    DialogButton* m_cancel = nullptr;
    DialogButton* m_create = nullptr;
};

} // namespace orvo
