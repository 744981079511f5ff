#pragma once

#include "models/cloud_server/cloud_server_command_group.h"

#include <QAbstractScrollArea>
#include <QList>
#include <QString>

namespace orvo {

// The shortcut panel's scrolling column of commands, painted: without a query each group's name
// over its commands indented 16 px; with a query the commands alone with their matches
// highlighted. Each command row is clickable. Only the rows in view are painted, so a tree of
// any size opens at once.
class CommandTreeView : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kGroupHeight = 28;
    static constexpr int kCommandHeight = 32;
    static constexpr int kIndent = 16;

    struct Row {
        QString groupName; // a group's name row when `command` is empty and this is set
        const CloudServerCommand* command = nullptr;
    };

    explicit CommandTreeView(QWidget* parent = nullptr);

    // The filtered groups and the query they were filtered by (lower-cased).
    void setGroups(QList<CloudServerCommandGroup> groups, const QString& query);
    const QList<Row>& rows() const { return m_rows; }
    // The row's box in viewport coordinates.
    QRect rowRect(int row) const;
    int rowAt(QPoint viewportPosition) const;

signals:
    void commandPicked(const QString& command);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void layoutRows();
    void paintCommand(QPainter& p, const QRect& box, const CloudServerCommand& command, bool hovered);

    QList<CloudServerCommandGroup> m_groups;
    QString m_query;
    QList<Row> m_rows;
    QList<int> m_tops; // each row's top in content coordinates
    int m_contentHeight = 0;
    int m_hovered = -1;
};

} // namespace orvo
