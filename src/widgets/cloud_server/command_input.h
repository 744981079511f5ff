#pragma once

#include "widgets/cloud_server/terminal_service.h"

#include <QPoint>
#include <QString>
#include <QWidget>

class QLineEdit;

namespace orvo {

class CommandShortcutButton;

// The command row under a server's terminal: the shortcut button, a borderless field and a send
// button. Enter or the send button sends the text exactly as typed to the server's daemon; it is
// emptied only when it was sent, else it stays and a warning says so. Picking a shortcut
// replaces the text without sending it. The field takes focus once its first frame is drawn and
// keeps no history.
class CommandInput : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = TerminalService::kCommandRowHeight;

    CommandInput(const QString& serverId, int popupHeight, QPoint popupOffset, QWidget* parent = nullptr);

    QString serverId() const { return m_serverId; }
    QLineEdit* field() const { return m_field; }
    CommandShortcutButton* shortcutButton() const { return m_shortcuts; }
    QWidget* sendButton() const { return m_send; }

    // What Enter and the send button do.
    void sendCommand();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void pick(const QString& command);

    QString m_serverId;
    CommandShortcutButton* m_shortcuts;
    QLineEdit* m_field;
    QWidget* m_send;
    bool m_focused = false;
};

} // namespace orvo
