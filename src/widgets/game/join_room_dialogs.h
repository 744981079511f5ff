#pragma once

#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <optional>

class QVBoxLayout;

namespace orvo {

class AppButton;
class RoomFormRow;

// Runs the join and completes when it has ended; throws when it failed (it has reported the
// failure itself).
using RoomNumberSubmit = std::function<QCoro::Task<>(QString roomNo, std::optional<QString> password)>;
using RoomPasswordSubmit = std::function<QCoro::Task<>(QString password)>;

// What both join dialogs do: a field's check on every change and on submit, one submission at a
// time, closing when it succeeds and staying open with the input when it fails; the first field
// takes the keyboard focus once the dialog has been drawn. A tap beside the dialog closes it, also
// while a submission runs (which then goes on without it); "取消" does nothing meanwhile.
class RoomJoinDialogBase : public DialogCard {
    Q_OBJECT
public:
    bool isSubmitting() const { return m_submitting; }
    AppButton* cancelButton() const { return m_cancel; }
    AppButton* submitButton() const { return m_submitButton; }

public slots:
    void submit();

protected:
    RoomJoinDialogBase(const QIcon& icon, const QString& title, const QString& submitText, QWidget* parent);
    void addRow(RoomFormRow* row);
    void finishLayout();
    // Validates every field; false shows the messages.
    virtual bool validate() = 0;
    virtual QCoro::Task<> runSubmit() = 0;
    void paintEvent(QPaintEvent* event) override;

private:
    QCoro::Task<> handleSubmit();
    void setSubmitting(bool submitting);

    QVBoxLayout* m_layout;
    RoomFormRow* m_firstRow = nullptr;
    AppButton* m_cancel;
    AppButton* m_submitButton;
    bool m_submitting = false;
    bool m_painted = false;
};

// Asks for a room number and an optional password. Enter does not submit.
class JoinRoomByIdDialog : public RoomJoinDialogBase {
    Q_OBJECT
public:
    explicit JoinRoomByIdDialog(RoomNumberSubmit submit, QWidget* parent = nullptr);
    // Opens the dialog over `context`'s window; null when there is no overlay host.
    static JoinRoomByIdDialog* open(QWidget* context, RoomNumberSubmit submit);

    RoomFormRow* roomNoRow() const { return m_roomNo; }
    RoomFormRow* passwordRow() const { return m_password; }

protected:
    bool validate() override;
    QCoro::Task<> runSubmit() override;

private:
    RoomNumberSubmit m_submit;
    RoomFormRow* m_roomNo;
    RoomFormRow* m_password;
};

// Asks for the password of a room that has one. Enter submits.
class PasswordInputDialog : public RoomJoinDialogBase {
    Q_OBJECT
public:
    explicit PasswordInputDialog(RoomPasswordSubmit submit, QWidget* parent = nullptr);
    static PasswordInputDialog* open(QWidget* context, RoomPasswordSubmit submit);

    RoomFormRow* passwordRow() const { return m_password; }

protected:
    bool validate() override;
    QCoro::Task<> runSubmit() override;

private:
    RoomPasswordSubmit m_submit;
    RoomFormRow* m_password;
};

// Open the dialog over `context`'s window and complete when it has closed (at once when there is
// no overlay host). The submission gets the room number trimmed and the password trimmed, or none
// when that is empty; the password dialog passes the password trimmed (an empty text included).
QCoro::Task<> showJoinRoomByIdDialog(QWidget* context, RoomNumberSubmit submit);
QCoro::Task<> showPasswordInputDialog(QWidget* context, RoomPasswordSubmit submit);

} // namespace orvo
