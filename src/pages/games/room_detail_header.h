#pragma once

#include <QWidget>
#include <functional>
#include <optional>

class QLabel;

namespace orvo {

class CustomTooltip;

// The bar over a room's page: the way home, the room's name and member count, and the room
// actions (view, forced relay, the owner's door, share, leave). It shows what it is told and
// hands every click to the page.
class RoomDetailHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 50;

    enum class Button { Home, View, Relay, Door, Share, Leave };

    struct Actions {
        std::function<void()> home;
        std::function<void()> toggleView;
        std::function<void()> toggleRelay;
        std::function<void()> toggleDoor;
        std::function<void()> share;
        std::function<void()> leave;
    };

    explicit RoomDetailHeader(Actions actions, QWidget* parent = nullptr);
    ~RoomDetailHeader() override;

    void setRoom(const QString& name, qint64 joined, qint64 maximum);
    void setCardView(bool cards);
    void setRelay(bool forced, bool switching);
    // The door as the owner sees it (open or closed); none hides it.
    void setDoor(std::optional<bool> open);

    QString roomName() const;
    QString countText() const;
    bool isShown(Button button) const;
    QString label(Button button) const;
    QString tooltip(Button button) const;
    bool relayTicked() const { return m_relayForced; }
    bool relaySwitching() const { return m_relaySwitching; }
    // The click on a button, as the pointer gives it.
    void press(Button button);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class HeaderButton;
    HeaderButton* button(Button which) const;
    CustomTooltip* hintOf(Button which) const;

    Actions m_actions;
    QLabel* m_name;
    QLabel* m_count;
    QList<HeaderButton*> m_buttons; // in Button order
    QList<CustomTooltip*> m_hints;
    bool m_relayForced = false;
    bool m_relaySwitching = false;
};

} // namespace orvo
