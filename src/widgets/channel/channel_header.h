#pragma once

#include <QCoro/QCoroTask>
#include <QVariantAnimation>
#include <QWidget>
#include <functional>

namespace orvo {

class HoverContainer;

// The title bar of the channel sidebar: the server's name and a drop-down arrow over the banner
// (white while the banner shows through, else in the text colour). A click opens the server menu
// under it: do-not-disturb for the whole server, inviting others, the server settings, creating a
// group and leaving the server, as far as the user's powers allow; the creator cannot leave. While
// the user only previews the server the header cannot be clicked.
class ChannelHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 42;
    static constexpr int kMenuWidth = 180;

    struct Inputs {
        qreal backgroundOpacity = 1; // of the page background behind the title
        QString channelName;
        QString channelId;
        QString channelSonId; // the open sub-channel, "" when none
        std::function<void()> onRefresh;
        bool previewing = false;
        QString creatorId; // "" when unknown
    };

    explicit ChannelHeader(QWidget* parent = nullptr);
    ~ChannelHeader() override;

    const Inputs& inputs() const { return m_inputs; }
    void setInputs(Inputs inputs);

    bool isMenuOpen() const { return m_menuOpen; }
    // The arrow's turn: 0 closed .. 0.5 (half a turn) open.
    qreal arrowTurn() const { return m_turn; }
    // Name and arrow colour now.
    QColor titleColor() const;
    HoverContainer* hoverContainer() const { return m_hover; }

    // Opens the server menu under the header; nothing while previewing or off screen.
    void showChannelMenu();
    void closeChannelMenu();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setMenuOpen(bool open);
    void toggleMute();
    void leave();
    QCoro::Task<> setServerMuted(QString channelId, bool muted);

    Inputs m_inputs;
    bool m_menuOpen = false;
    bool m_pressed = false;
    qreal m_turn = 0;
    QVariantAnimation m_arrow;
    HoverContainer* m_hover = nullptr;
    QWidget* m_title = nullptr;
};

} // namespace orvo
