#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QStackedLayout;

namespace orvo {

class CloudServer;
class CommandInput;
class HoverButton;
class ServerButtons;
class ServerStatusChip;
class TerminalBuffer;
class UpdateCoalescer;

// A server's console: a toolbar (clear, tutorial, status, power) over the server's terminal with
// the command input. It follows the store once per event-loop turn; the terminal is built again
// only when the record's buffer changes (a list refresh), so typed text survives the notices.
class ServerConsolePage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString serverId READ serverId CONSTANT)
public:
    static constexpr int kPopupHeight = 550;
    static inline const QPoint kPopupOffset{85, -570};

    explicit ServerConsolePage(const QString& serverId, QWidget* parent = nullptr);
    ~ServerConsolePage() override;

    QString serverId() const { return m_serverId; }
    bool showsServer() const;
    HoverButton* clearButton() const { return m_clear; }
    HoverButton* tutorialButton() const { return m_tutorial; }
    ServerStatusChip* statusChip() const { return m_chip; }
    ServerButtons* buttons() const { return m_buttons; }
    QWidget* terminalView() const { return m_terminal; }
    CommandInput* commandInput() const;

    // "清空控制台" and "控制台教程".
    void clearConsole();
    void openTutorial();

private:
    void rebuild();

    QString m_serverId;
    QStackedLayout* m_stack;
    QWidget* m_content;
    HoverButton* m_clear;
    HoverButton* m_tutorial;
    ServerStatusChip* m_chip;
    ServerButtons* m_buttons = nullptr;
    QHBoxLayout* m_powerSlot;
    QPointer<TerminalBuffer> m_buffer;
    QWidget* m_terminal = nullptr;
    UpdateCoalescer* m_updates;
};

} // namespace orvo
