#pragma once

#include <QString>
#include <QWidget>

namespace orvo {

class CloudServer;
class HoverButton;

// The labelled power buttons of one server, 8 px apart: start, restart and stop, or force stop in
// place of stop while the server is stopping. A button its state does not allow is grey and
// has no action; force stop asks first. They never change the state themselves.
class ServerButtons : public QWidget {
    Q_OBJECT
public:
    explicit ServerButtons(const CloudServer& server, QWidget* parent = nullptr);

    // Follows the server's current state (the page calls it on each store notice).
    void setServer(const CloudServer& server);

    HoverButton* startButton() const { return m_start; }
    HoverButton* restartButton() const { return m_restart; }
    // Stop, or force stop while stopping.
    HoverButton* stopButton() const { return m_stop; }

private:
    void confirmForceStop();

    QString m_serverId;
    HoverButton* m_start;
    HoverButton* m_restart;
    HoverButton* m_stop;
};

} // namespace orvo
