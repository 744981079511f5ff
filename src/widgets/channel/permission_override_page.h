#pragma once

#include "widgets/channel/permission_override_edits.h"
#include "widgets/channel/permission_override_level.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QStackedLayout;
class QTabBar;
class QVBoxLayout;

namespace orvo {

class AppButton;
class PermissionGroupSkeleton;
class PermissionStateButton;
class PopupOverlay;
class PopupOverlayController;
class SaveBar;

// The permission overrides of one sub-channel or one group of sub-channels, as its level
// describes: the entries (roles and members) on the left, added through the role and member
// picker and removed by their hover trash icon; the selected entry's permission groups as tabs
// on the right, each permission set to deny, inherit or allow; the whole list sent in one request
// from the SaveBar, which shows from the first edit until a save or a reset. The rules are
// PermissionOverrideEdits'; the page draws them. While a save runs nothing can be edited, and
// after the entries failed to load nothing can be added, so a save never replaces the stored
// overrides with a list the page did not load.
class PermissionOverridePage : public QWidget {
    Q_OBJECT
public:
    PermissionOverridePage(PermissionOverrideLevel level, QString targetId, QWidget* parent = nullptr);
    ~PermissionOverridePage() override;

    const PermissionOverrideLevel& level() const { return m_level; }
    const PermissionOverrideEdits& edits() const { return m_edits; }
    bool isLoading() const { return m_loading; }
    bool isSaving() const { return m_saving; }
    bool hasChanges() const { return m_edits.hasChanges(); }

    // What the body shows: the skeleton or the editor; and the right part: the empty text or
    // the tabs.
    QWidget* currentView() const;
    PermissionGroupSkeleton* skeleton() const { return m_skeleton; }
    QLabel* emptyText() const { return m_empty; }
    bool showsEmptyText() const;
    SaveBar* saveBar() const { return m_saveBar; }
    AppButton* addButton() const { return m_add; }
    PopupOverlay* addPopup() const { return m_addPopup; }
    PopupOverlayController* popupController() const { return m_popupController; }
    // The entry rows (RoleItem or HoverableMemberItem) in list order.
    QList<QWidget*> entryRows() const { return m_rows; }
    // The trash icon of an entry row.
    static QWidget* trashOf(QWidget* row);
    // Null while no entry is selected.
    QTabBar* tabBar() const { return m_tabBar; }
    // The state controls of the open tab, in row order.
    QList<PermissionStateButton*> stateButtons() const { return m_stateButtons; }

    void selectEntry(const QString& key);
    void addRoleOrMember(const RoleMemberChoice& choice);
    void removeEntry(const QString& key);
    void setPermission(qsizetype group, qsizetype permission, const QString& flag);
    void save();
    void reset();

private:
    static QCoro::Task<> loadCatalogue(QPointer<PermissionOverridePage> self);
    static QCoro::Task<> loadEntries(QPointer<PermissionOverridePage> self);
    static QCoro::Task<> runSave(QPointer<PermissionOverridePage> self);
    void buildEditor(QWidget* editor);
    QWidget* buildPicker(std::function<void()> close);
    void rebuildEntryRows();
    void refreshSelection();
    void rebuildTabs();
    void rebuildPermissionRows();
    void refreshEditing();
    void afterEdit();

    PermissionOverrideLevel m_level;
    QString m_targetId;
    PermissionOverrideEdits m_edits;
    bool m_loading = true;
    bool m_loadFailed = false;
    bool m_saving = false;

    QStackedLayout* m_stack = nullptr;
    PermissionGroupSkeleton* m_skeleton = nullptr;
    QWidget* m_editor = nullptr;
    AppButton* m_add = nullptr;
    PopupOverlay* m_addPopup = nullptr;
    PopupOverlayController* m_popupController = nullptr;
    QVBoxLayout* m_entryColumn = nullptr;
    QList<QWidget*> m_rows;
    QStackedLayout* m_right = nullptr;
    QLabel* m_empty = nullptr;
    QWidget* m_tabs = nullptr;
    QVBoxLayout* m_tabColumn = nullptr;
    QTabBar* m_tabBar = nullptr;
    QVBoxLayout* m_permissionColumn = nullptr;
    QList<PermissionStateButton*> m_stateButtons;
    SaveBar* m_saveBar = nullptr;
};

} // namespace orvo
