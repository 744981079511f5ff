#pragma once

#include "models/game/game_room_info.h"
#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>

namespace orvo {

class AppButton;
class RoomFormRow;

// Changes a room's name, password and seats. The fields are checked when "保存" is pressed; a
// blank password leaves the room's password as it is. A failed save keeps the input and shows the
// failure in "提示"; a successful one closes the dialog with true.
class EditRoomDialog : public DialogCard {
    Q_OBJECT
public:
    explicit EditRoomDialog(GameRoomInfo room, QWidget* parent = nullptr);

    // Opens the dialog over `context`'s window; null when there is no overlay host.
    static EditRoomDialog* open(QWidget* context, const GameRoomInfo& room);

    RoomFormRow* nameRow() const { return m_name; }
    RoomFormRow* passwordRow() const { return m_password; }
    RoomFormRow* seatsRow() const { return m_seats; }
    AppButton* cancelButton() const { return m_cancel; }
    AppButton* saveButton() const { return m_save; }
    bool isSaving() const { return m_saving; }

public slots:
    void save();

private:
    bool validate();
    QCoro::Task<> handleSave();
    void setSaving(bool saving);

    GameRoomInfo m_room;
    RoomFormRow* m_name;
    RoomFormRow* m_password;
    RoomFormRow* m_seats;
    AppButton* m_cancel;
    AppButton* m_save;
    bool m_saving = false;
};

// Opens the dialog and completes when it has closed: true after a save, false otherwise (also
// when it could not be opened).
QCoro::Task<bool> showEditRoomDialog(QWidget* context, GameRoomInfo room);

} // namespace orvo
