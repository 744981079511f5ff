#pragma once

#include "widgets/channel/role_edits.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QStackedLayout;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;

namespace orvo {

class AppButton;
class AppSwitch;
class AppTextField;
class ColorSelector;
class PermissionSettingsSkeleton;
class RoleItem;
class SaveBar;

// "角色权限" of the server settings: every role of the server edited at once (name, colour and the
// permission switches, a tab per permission group) against the last loaded or saved list, and sent
// in one request from the SaveBar. The rules are RoleEdits'; the page draws them. While a save
// runs nothing can be edited, so every edit is either in that request or still a change after it.
class PermissionSettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit PermissionSettingsPage(QString channelId, QWidget* parent = nullptr);
    ~PermissionSettingsPage() override;

    const RoleEdits& edits() const { return m_edits; }
    bool isLoading() const { return m_loading; }
    bool isSaving() const { return m_saving; }
    bool hasChanges() const { return m_hasChanges; }
    // Editing is blocked while a save runs and while the roles are fetched again after it.
    bool isEditingBlocked() const { return m_saving || m_reloading; }

    // What the page shows now: the skeleton, the empty text or the editor.
    QWidget* currentView() const;
    PermissionSettingsSkeleton* skeleton() const { return m_skeleton; }
    QLabel* emptyText() const { return m_empty; }
    SaveBar* saveBar() const { return m_saveBar; }
    // Null until the first successful load.
    QTabBar* tabBar() const { return m_tabBar; }
    AppButton* newRoleButton() const { return m_newRole; }
    QList<RoleItem*> roleItems() const { return m_items; }
    AppTextField* nameField() const { return m_name; }
    ColorSelector* colorSelector() const { return m_color; }
    AppButton* clearButton() const { return m_clear; }
    AppButton* deleteButton() const { return m_delete; }
    // The switches of permission tab `tab` (1 for the first group), in row order.
    QList<AppSwitch*> switches(int tab) const;

    void selectRole(const QString& id);
    void addRole();
    void clearPermissions();
    void deleteRole();
    void reset();
    void save();

private:
    static QCoro::Task<> load(QPointer<PermissionSettingsPage> self, qsizetype position);
    static QCoro::Task<> runSave(QPointer<PermissionSettingsPage> self);
    void buildEditor();
    void buildTabs();
    QWidget* buildRoleSettingsTab();
    void showView();
    void rebuildRoleList();
    void showSelectedRole();
    void rebuildPermissionTab(int tab);
    void syncSwitches();
    void markAsChanged();
    void refreshEditing();

    QString m_channelId;
    RoleEdits m_edits;
    QStringList m_tabNames;
    bool m_loading = true;
    bool m_saving = false;
    bool m_reloading = false;
    bool m_hasChanges = false;
    quint64 m_loadGeneration = 0;

    QStackedLayout* m_stack = nullptr;
    PermissionSettingsSkeleton* m_skeleton = nullptr;
    QLabel* m_empty = nullptr;
    QWidget* m_editor = nullptr;
    SaveBar* m_saveBar = nullptr;
    AppButton* m_newRole = nullptr;
    QVBoxLayout* m_roleColumn = nullptr;
    QList<RoleItem*> m_items;
    QVBoxLayout* m_tabHost = nullptr;
    QTabBar* m_tabBar = nullptr;
    QStackedWidget* m_tabPages = nullptr;
    // One column of permission rows per permission tab, and their switches.
    QList<QVBoxLayout*> m_permissionColumns;
    QList<QList<AppSwitch*>> m_switches;
    AppTextField* m_name = nullptr;
    ColorSelector* m_color = nullptr;
    AppButton* m_clear = nullptr;
    AppButton* m_delete = nullptr;
};

} // namespace orvo
