#pragma once

#include "pages/cloud_server/server_manage/server_manage_menu.h"
#include "widgets/form/tinted_icon.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <vector>

class QLabel;

namespace orvo {

class CustomTooltip;

// The 200 px menu of the management shell: a back row with the server's name, a divider and the
// server's entries (painted, scrolling), the active one marked. It only paints what it is given.
class ServerManageSideMenu : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 200;
    static constexpr int kEntryHeight = 40;

    explicit ServerManageSideMenu(QWidget* parent = nullptr);

    // The server's name and its shown entries; `active` is the index of the active one or -1.
    void setMenu(const QString& name, const QList<ServerMenuEntry>& entries, int active);

    QString serverName() const;
    const QList<ServerMenuEntry>& entries() const;
    int activeIndex() const;
    // The entry box of `index` in this widget's coordinates (tests click it).
    QRect entryRect(int index) const;
    QWidget* backRow() const { return m_backRow; }

signals:
    void backRequested();
    void entryClicked(const QString& path);

private:
    class Entries;

    QWidget* m_backRow = nullptr;
    QLabel* m_name = nullptr;
    CustomTooltip* m_nameTooltip = nullptr;
    Entries* m_entries = nullptr;
};

} // namespace orvo
