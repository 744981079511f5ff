#pragma once

#include <QCoro/QCoroTask>
#include <QIcon>
#include <QString>
#include <QWidget>
#include <optional>

class QHBoxLayout;

namespace orvo {

class AppButton;
class AppTextField;
class DialogCard;
class ThemedLabel;

// The pieces the room dialogs share: their width, the title row, a labelled field with its
// message under it, and the two buttons at the bottom.
inline constexpr int kRoomDialogWidth = 400;

// A primary-coloured icon and the title in 18 px bold.
QWidget* roomDialogTitle(const QIcon& icon, const QString& title);

// A label 80 wide and a filled text field filling the rest; the field's message stands under the
// field while there is one.
class RoomFormRow : public QWidget {
    Q_OBJECT
public:
    RoomFormRow(const QString& label, const QString& hint, bool hidden, QWidget* parent = nullptr);

    AppTextField* field() const { return m_field; }
    QString text() const;
    std::optional<QString> errorText() const { return m_error; }
    void setError(std::optional<QString> error);

private:
    AppTextField* m_field;
    ThemedLabel* m_errorLabel;
    std::optional<QString> m_error;
};

// The check of a room's seat count as typed: none when it is an integer of at least 2 (blanks
// around it allowed), else the message to show.
std::optional<QString> roomSeatsProblem(const QString& typed);

// Completes when `dialog` has closed: true when it closed with the result true (a save), false
// otherwise, also at once for no dialog.
QCoro::Task<bool> closedWithTrue(DialogCard* dialog);

// "取消" on the background colour with the secondary text colour and a divider-coloured border.
AppButton* roomDialogCancelButton();
// The primary button that submits; busy it shows `busyText` beside its spinner.
AppButton* roomDialogSubmitButton(const QString& text, const QString& busyText);
// The dialog's closing row: the two buttons at its right end, 12 apart.
QHBoxLayout* roomDialogButtonRow(QWidget* cancel, QWidget* submit);

} // namespace orvo
