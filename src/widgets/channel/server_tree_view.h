#pragma once

#include "foundation/guard.h"
#include "models/channel/channel.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace orvo {

class Spinner;

// Picks a sub-channel of one of the user's servers as the target of an invitation: the joined
// servers' icons in a narrow column, and the selected server's groups with an invite button on
// each sub-channel. The caller owns the invited and inviting sets, which are read at each
// refresh, and calls refresh() after changing them.
class ServerTreeView : public QWidget {
    Q_OBJECT
public:
    using InviteAction = std::function<void(const ChannelSon&)>;

    ServerTreeView(InviteAction inviteAction, const QSet<QString>& invited, const QSet<QString>& inviting,
                   QWidget* parent = nullptr);
    ~ServerTreeView() override;

    // Redraws the sub-channel rows from the sets.
    void refresh();
    void selectServer(int index);
    void toggleGroup(const QString& groupId);

    int selectedIndex() const { return m_selected; }
    bool isLoading() const { return m_loading; }
    bool hasFailed() const { return m_failed; }
    const QList<ChannelGroup>& groups() const { return m_groups; }
    bool isExpanded(const QString& groupId) const { return m_expanded.value(groupId, false); }
    QList<QWidget*> serverItems() const { return m_serverItems; }
    QWidget* groupPane() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuildServers();
    void rebuildGroups();
    void fetchGroupTreeByIndex(int index);
    QCoro::Task<> fetch(QString channelId);

    InviteAction m_invite;
    const QSet<QString>& m_invited;
    const QSet<QString>& m_inviting;
    QHash<QString, bool> m_expanded;
    int m_selected = 0;
    QList<ChannelGroup> m_groups;
    bool m_loading = false;
    bool m_failed = false;
    bool m_started = false;
    Generation m_generation;

    QVBoxLayout* m_serverColumn = nullptr;
    QList<QWidget*> m_serverItems;
    Spinner* m_spinner = nullptr;
    QLabel* m_error = nullptr;
    QScrollArea* m_groupArea = nullptr;
};

} // namespace orvo
