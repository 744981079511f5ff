#pragma once

#include "widgets/user/account_icons.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>

namespace orvo {

// The painted tab row of the friend centre: a 16 px inset, then each tab's icon, 6 px and its
// 14 px label, 24 px between tabs. The selected tab is drawn in the primary colour with a 2 px
// underline, the others dimmed; one tab may carry an unread badge after its label.
class FriendTabBar : public QWidget {
    Q_OBJECT
public:
    struct Tab {
        QString name;
        QString label;
        std::optional<AccountIcon> icon; // none: a filled circle
        int iconSize = 16;
    };
    static constexpr int kHeight = 48;

    explicit FriendTabBar(QList<Tab> tabs, QWidget* parent = nullptr);

    const QList<Tab>& tabs() const { return m_tabs; }
    QString currentTab() const { return m_current; }
    void setCurrentTab(const QString& name);
    // The badge after the label of tab `name`; its text follows badgeText.
    void setBadge(const QString& name, int count);
    QString badgeText() const;
    // The box of tab `name` (the click area), empty when there is none.
    QRect tabRect(const QString& name) const;
    QRect badgeRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void tabClicked(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Placed {
        QRect box; // the click area
        QRect icon;
        QRect label;
        QRect badge; // empty when the tab has none
    };
    QList<Placed> layoutTabs() const;
    int tabAt(const QPoint& point) const;
    QFont labelFont(bool selected) const;

    QList<Tab> m_tabs;
    QString m_current;
    QString m_badgeTab;
    int m_badgeCount = 0;
    int m_hovered = -1;
    int m_pressed = -1;
};

} // namespace orvo
