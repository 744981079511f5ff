#pragma once

#include "models/game/game_room_info.h"
#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>
#include <optional>

namespace orvo {

class AppButton;
class AppTextField;
class ThemedLabel;

// Chooses the executable of the room's game and its extra arguments for this computer. The path
// field is filled only by "选择" or from what is stored; the check runs when "保存" is pressed.
class GamePathDialog : public DialogCard {
    Q_OBJECT
public:
    static constexpr int kWidth = 500;

    explicit GamePathDialog(GameRoomInfo room, QWidget* parent = nullptr);

    // Opens the dialog over `context`'s window; null when there is no overlay host.
    static GamePathDialog* open(QWidget* context, const GameRoomInfo& room);

    AppTextField* pathField() const { return m_path; }
    AppTextField* argsField() const { return m_args; }
    std::optional<QString> pathError() const;
    AppButton* pickButton() const { return m_pick; }
    AppButton* cancelButton() const { return m_cancel; }
    AppButton* saveButton() const { return m_save; }
    bool isSaving() const { return m_saving; }

public slots:
    void selectExePath();
    void save();

private:
    void loadSettings();
    QCoro::Task<> pick();
    void setSaving(bool saving);

    GameRoomInfo m_room;
    AppTextField* m_path;
    ThemedLabel* m_pathError;
    AppTextField* m_args;
    AppButton* m_pick;
    AppButton* m_cancel;
    AppButton* m_save;
    bool m_saving = false;
};

// Opens the dialog and completes when it has closed: true when the user saved.
QCoro::Task<bool> showGamePathDialog(QWidget* context, GameRoomInfo room);

// The "错误" dialog of the game's path and start: the error icon in red, only "确定".
void showGameErrorDialog(QWidget* context, const QString& text);

} // namespace orvo
