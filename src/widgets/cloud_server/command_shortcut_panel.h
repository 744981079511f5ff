#pragma once

#include "api/cloud_server/cloud_server_command_group_api.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QLineEdit;
class QStackedWidget;

namespace orvo {

class CommandTreeView;
class ThemedLabel;

// The content of the shortcut popup: a header, a search box and the server's command tree,
// asked for anew each time the panel is made (every opening), filtered by the search text as it
// is typed. Picking a command hands its text to `onSelected`. An answer that arrives after the
// panel is gone is dropped.
class CommandShortcutPanel : public QWidget {
    Q_OBJECT
public:
    CommandShortcutPanel(const QString& serverId, std::function<void(const QString&)> onSelected,
                         QWidget* parent = nullptr);
    ~CommandShortcutPanel() override;

    bool isLoading() const { return m_loading; }
    QString errorText() const { return m_error; }
    QString query() const { return m_query; }
    const QList<CloudServerCommandGroup>& groups() const { return m_groups; }
    QLineEdit* searchField() const { return m_search; }
    QWidget* clearButton() const { return m_clear; }
    CommandTreeView* treeView() const { return m_tree; }
    // The centred message shown in place of the tree (empty while the tree or the spinner shows).
    QString messageText() const;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QCoro::Task<> fetchCommands();
    void onSearchChanged(const QString& text);
    void rebuildBody();

    QString m_serverId;
    std::function<void(const QString&)> m_onSelected;
    std::unique_ptr<CloudServerCommandGroupApi> m_api;
    QString m_query;
    QList<CloudServerCommandGroup> m_groups;
    bool m_loading = true;
    QString m_error;
    bool m_focused = false;
    QLineEdit* m_search;
    QWidget* m_clear;
    QStackedWidget* m_body;
    QWidget* m_spinner;
    ThemedLabel* m_message;
    CommandTreeView* m_tree;
};

} // namespace orvo
