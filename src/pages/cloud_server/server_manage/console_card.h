#pragma once

#include "widgets/card_box.h"

#include <QPointer>
#include <QString>

class QStackedLayout;

namespace orvo {

class CloudServer;
class CommandInput;
class TerminalBuffer;

// The dashboard's console card: "运行控制台" with a link to the server's console page, over the
// server's own terminal (the console page's buffer) and its command input, whose shortcut popup
// is 400 px high. The terminal is built again only when the record's buffer changes (a list
// refresh), so the input's text survives the store's notices.
class ConsoleCard : public CardBox {
    Q_OBJECT
public:
    static constexpr int kHeight = 280;
    static constexpr int kPopupHeight = 400;
    static inline const QPoint kPopupOffset{85, -424};

    explicit ConsoleCard(const QString& serverId, QWidget* parent = nullptr);

    // The record, or null when the store does not know the server.
    void setServer(CloudServer* server);

    bool showsServer() const;
    QWidget* terminalView() const { return m_terminal; }
    TerminalBuffer* buffer() const;
    CommandInput* commandInput() const;
    // "查看详情".
    void openConsole();

private:
    QString m_serverId;
    QStackedLayout* m_stack;
    QWidget* m_content;
    QPointer<TerminalBuffer> m_buffer;
    QWidget* m_terminal = nullptr;
};

} // namespace orvo
