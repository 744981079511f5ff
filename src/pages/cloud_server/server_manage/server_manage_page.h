#pragma once

#include <QString>
#include <QWidget>

namespace orvo {

class ServerManageSideMenu;
class UpdateCoalescer;

// The frame of every page that manages one hosted server: the side menu on the left and the
// routed page on the right. It lives while the user moves between the server's pages; each move
// replaces only the child and tells the shell the new location. The menu follows the store,
// coalesced to one rebuild per event-loop turn, and repaints alone. Entered for a server the
// store does not hold (straight from an address, or one bought a moment ago), it fetches the list
// once so the pages fill in.
class ServerManagePage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString serverId READ serverId CONSTANT)
public:
    ServerManagePage(const QString& serverId, QWidget* child, QWidget* parent = nullptr);

    QString serverId() const { return m_serverId; }
    // The location the router matched; the relative one has its first "/cloud-server/" removed.
    void setLocation(const QString& location);
    QString location() const { return m_location; }
    QString relativeLocation() const { return m_relative; }

    QWidget* child() const { return m_child; }
    ServerManageSideMenu* menu() const { return m_menu; }

private:
    void rebuildMenu();
    void fetchIfUnknown();

    QString m_serverId;
    QString m_location;
    QString m_relative;
    QWidget* m_child;
    ServerManageSideMenu* m_menu;
    UpdateCoalescer* m_menuUpdates;
};

} // namespace orvo
