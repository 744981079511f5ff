#pragma once

#include <QString>
#include <QWidget>

class QScrollArea;

namespace orvo {

class FriendTabBar;

// The friend centre: a row of five tabs ("在线", "全部", "请求", "黑名单", "添加好友") over the
// routed page of the selected tab. The route gives the tab; clicking a tab goes to
// "/friend/friend-info/" + its name. The "请求" tab carries the friend-request count of
// UnreadProvider as a badge.
class FriendInfoPage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString activeTab READ activeTab)
public:
    FriendInfoPage(QWidget* child, const QString& activeTab, QWidget* parent = nullptr);

    QString activeTab() const { return m_currentTab; }
    void setActiveTab(const QString& activeTab);
    FriendTabBar* tabBar() const { return m_tabBar; }
    QWidget* child() const { return m_child; }

    static QString tabLocation(const QString& tab);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refreshBadge();

    QString m_currentTab;
    FriendTabBar* m_tabBar;
    QScrollArea* m_tabScroll;
    QWidget* m_child;
};

} // namespace orvo
