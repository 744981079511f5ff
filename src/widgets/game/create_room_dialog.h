#pragma once

#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>
#include <QString>

class QWidget;

namespace orvo {

class AppButton;
class AppCheckBox;
class RoomFormRow;

// Opens a new room of a game: a name (the user's nickname and "的房间" to begin with), an optional
// password, the seats and the forced relay. Creating picks the fastest game node, creates the
// room and, when the dialog is still open, closes it and starts online play into the room; a
// failure leaves the dialog open with its fields. A tap beside it closes it at any time; a creation
// then still ends, but starts no online play. The list learns of the room through its push.
class CreateRoomDialog : public DialogCard {
    Q_OBJECT
public:
    explicit CreateRoomDialog(QString gameId, QWidget* parent = nullptr);

    // Opens the dialog over `context`'s window; null when there is no overlay host.
    static CreateRoomDialog* open(QWidget* context, const QString& gameId);

    RoomFormRow* nameRow() const { return m_name; }
    RoomFormRow* passwordRow() const { return m_password; }
    RoomFormRow* seatsRow() const { return m_seats; }
    AppCheckBox* relayBox() const { return m_relay; }
    QWidget* relayNote() const { return m_relayNote; }
    QWidget* cancelButton() const { return m_cancel; }
    AppButton* createButton() const { return m_create; }
    bool isCreating() const { return m_creating; }
    bool forceRelay() const;

public slots:
    void create();

private:
    void loadUserNickname();
    bool validate();
    QCoro::Task<> handleCreateRoom();
    void setCreating(bool creating);

    QString m_gameId;
    RoomFormRow* m_name;
    RoomFormRow* m_password;
    RoomFormRow* m_seats;
    AppCheckBox* m_relay;
    QWidget* m_relayNote = nullptr;
    QWidget* m_cancel = nullptr;
    AppButton* m_create;
    bool m_creating = false;
};

// Opens the dialog and returns at once.
void showCreateRoomDialog(QWidget* context, const QString& gameId);

} // namespace orvo
