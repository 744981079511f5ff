#pragma once

#include "models/game/game_room_info.h"

#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QStackedLayout;

namespace orvo {

class AppButton;
class UserAvatar;

// The side panel of a room's page (320 wide): a progress indicator until the room is known, then
// the room's game, number and node, the game's card with its tutorial, and at the bottom the
// owner's edit button, the game path button and the start button.
class RoomInfoPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 320;

    struct Actions {
        std::function<void()> copyRoomNo;
        std::function<void()> openTutorial;
        std::function<void()> editRoom;
        std::function<void()> setGamePath;
        std::function<void()> startGame;
    };

    explicit RoomInfoPanel(Actions actions, QWidget* parent = nullptr);

    void setRoom(const std::optional<GameRoomInfo>& room);
    void setOwner(bool owner);

    bool showsProgress() const;
    QLabel* roomNoLabel() const { return m_roomNo; }
    QLabel* gameNameLabel() const { return m_gameName; }
    QLabel* nodeNameLabel() const { return m_nodeName; }
    AppButton* tutorialButton() const { return m_tutorial; }
    AppButton* editButton() const { return m_edit; }
    AppButton* pathButton() const { return m_path; }
    AppButton* startButton() const { return m_start; }

private:
    Actions m_actions;
    QStackedLayout* m_stack;
    QWidget* m_progress;
    QWidget* m_content;
    QLabel* m_gameName;
    QLabel* m_roomNo;
    QLabel* m_nodeName;
    UserAvatar* m_icon;
    QLabel* m_cardName;
    QLabel* m_summary;
    QLabel* m_introduction;
    AppButton* m_tutorial;
    AppButton* m_edit;
    AppButton* m_path;
    AppButton* m_start;
};

} // namespace orvo
