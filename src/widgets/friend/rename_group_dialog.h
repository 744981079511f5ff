#pragma once

#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>
#include <functional>

class QLineEdit;

namespace orvo {

class DialogButton;
class FriendSessionApi;

// Changes a group's name: the field starts with the current title, selected and focused a moment
// after opening. "确定" or Enter saves the trimmed text (blanks do nothing), hands it to the
// callback and closes; a failed save keeps the dialog open with the typed text.
class RenameGroupDialog : public DialogCard {
    Q_OBJECT
public:
    using OnTitleChanged = std::function<void(const QString& title)>;
    using Save = std::function<QCoro::Task<>(QString id, QString title)>;

    RenameGroupDialog(QString id, QString title, OnTitleChanged onTitleChanged, Save save,
                      QWidget* parent = nullptr);

    static RenameGroupDialog* open(QWidget* context, QString id, QString title, OnTitleChanged onTitleChanged,
                                   Save save);

    QLineEdit* field() const { return m_field; }
    DialogButton* confirmButton() const { return m_confirm; }
    DialogButton* cancelButton() const { return m_cancel; }
    bool isSaving() const { return m_saving; }

    void confirm();

private:
    QCoro::Task<> save(QString title);
    void setSaving(bool saving);

    QString m_id;
    OnTitleChanged m_onTitleChanged;
    Save m_save;
    QLineEdit* m_field;
    DialogButton* m_cancel;
    DialogButton* m_confirm;
    bool m_saving = false;
};

} // namespace orvo
