#pragma once

#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>
#include <optional>

class QLabel;

namespace orvo {

class AppSwitch;
class AppTextField;
class DialogButton;
class ThemedLabel;

// Creates a backup of a server: its name (checked when "创建" is pressed), the files and folders
// to leave out (one pattern a line) and whether it is locked. A failed request keeps the dialog
// open with a red box naming the failure. A tap outside closes it at any time, without a result;
// an answer that arrives after that changes nothing.
class CreateBackupDialog : public DialogCard {
    Q_OBJECT
public:
    explicit CreateBackupDialog(QString serverId, QWidget* parent = nullptr);

    // Opens the dialog over `context`'s window and completes when it has closed: after a created
    // backup with {"name", "excludeFiles", "isLocked"} (texts as sent; "isLocked" "true" or
    // "false"), otherwise with nothing.
    static QCoro::Task<std::optional<QVariantMap>> show(QWidget* context, QString serverId);
    // Opens the dialog and returns it; null when there is no overlay host.
    static CreateBackupDialog* open(QWidget* context, const QString& serverId);

    // The message of a name, checked as it will be sent (trimmed); none when it is valid.
    static std::optional<QString> validateName(const QString& text);

    AppTextField* nameField() const { return m_name; }
    AppTextField* ignoredField() const { return m_ignored; }
    AppSwitch* lockSwitch() const { return m_lock; }
    DialogButton* cancelButton() const { return m_cancel; }
    DialogButton* createButton() const { return m_create; }
    // The name field's message, empty while it shows none.
    QString nameMessage() const;
    // The red box's text, empty while none is shown.
    QString errorText() const { return m_error; }
    bool isSubmitting() const { return m_submitting; }

    void _submitForm();

private:
    QCoro::Task<> submit(QString name, bool locked, std::optional<QString> ignored);
    QWidget* _buildTextField();
    QWidget* _buildMultilineTextField();
    QWidget* _buildSwitchField();
    void refresh();

    QString m_serverId;
    bool m_submitting = false;
    bool m_locked = false;
    QString m_error;
    QWidget* m_errorBox = nullptr;
    ThemedLabel* m_errorLabel = nullptr;
    AppTextField* m_name = nullptr;
    QLabel* m_nameMessage = nullptr;
    AppTextField* m_ignored = nullptr;
    AppSwitch* m_lock = nullptr;
    DialogButton* m_cancel = nullptr;
    DialogButton* m_create = nullptr;
};

} // namespace orvo
