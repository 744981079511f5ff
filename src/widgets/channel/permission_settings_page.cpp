#include "widgets/channel/permission_settings_page.h"

#include "api/channel/channel_role_api.h"
#include "foundation/async.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/channel/color_selector.h"
#include "widgets/channel/permission_editor_parts.h"
#include "widgets/channel/permission_settings_skeleton.h"
#include "widgets/channel/permission_tab_bar.h"
#include "widgets/channel/role_item.h"
#include "widgets/channel/role_texts.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/divider_line.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_switch.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/save_bar.h"
#include "widgets/form/theme_watch.h"
#include "widgets/scroll_column.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace orvo {

namespace t = role_texts;

namespace {

using permission_editor::kColumnInset;
using permission_editor::kEntryColumn;
using permission_editor::kSaveBarRoom;
using permission_editor::label;
constexpr int kDangerWidth = 160;
constexpr int kDangerHeight = 40;
const QString kAddIcon = QStringLiteral(":/icons/shell/add.svg");

QColor withOpacity(const QColor& color, qreal fraction) {
    return ThemeHelper::withOpacity(color, fraction);
}

AppButton* dangerButton(const QString& text, bool filled) {
    auto* button = new AppButton(text);
    button->setButtonSize(kDangerWidth, kDangerHeight);
    button->setFontSize(14);
    button->setPadding(QMargins(8, 0, 8, 0));
    const auto colour = [button, filled] {
        const QColor error = ThemeHelper::errorColor();
        button->setBackgroundColor(filled ? error : withOpacity(error, 0.1));
        button->setTextColor(filled ? QColor(Qt::white) : error);
        button->setBorderColor(filled ? std::nullopt : std::optional<QColor>(error));
    };
    colour();
    followTheme(button, colour);
    return button;
}

// A scrolling column with the tab pages' insets: 16 px at the sides and the top, room for the
// SaveBar at the bottom.
ScrollColumn tabColumn() {
    ScrollColumn scroll = makeScrollColumn();
    scroll.column->setContentsMargins(kColumnInset, kColumnInset, kColumnInset, kSaveBarRoom);
    return scroll;
}

} // namespace

PermissionSettingsPage::PermissionSettingsPage(QString channelId, QWidget* parent)
    : QWidget(parent), m_channelId(std::move(channelId)) {
    m_stack = new QStackedLayout(this);
    m_skeleton = new PermissionSettingsSkeleton;
    m_empty = label(t::kNoRoles, 14);
    m_empty->setAlignment(Qt::AlignCenter);
    m_editor = new QWidget;
    buildEditor();
    m_stack->addWidget(m_skeleton);
    m_stack->addWidget(m_empty);
    m_stack->addWidget(m_editor);
    showView();
    fireAndForget(load(QPointer<PermissionSettingsPage>(this), 0), t::kTitle);
}

PermissionSettingsPage::~PermissionSettingsPage() = default;

void PermissionSettingsPage::buildEditor() {
    auto* column = new QVBoxLayout(m_editor);
    column->setContentsMargins(0, 24, 0, 0);
    column->setSpacing(0);

    column->addLayout(permission_editor::header(t::kTitle, t::kSubtitle));
    column->addSpacing(16);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 24, 0);
    row->setSpacing(0);
    column->addLayout(row, 1);

    m_newRole = new AppButton(t::kNewRole);
    m_newRole->setIcon(QIcon(kAddIcon));
    m_newRole->setButtonWidth(kEntryColumn - 2 * kColumnInset);
    m_newRole->setFontSize(14);
    m_newRole->setOnPressed([this] { addRole(); });
    m_roleColumn = permission_editor::addEntryColumn(row, m_newRole);

    m_tabHost = new QVBoxLayout;
    m_tabHost->setContentsMargins(0, 0, 0, 0);
    m_tabHost->setSpacing(0);
    row->addLayout(m_tabHost, 1);

    m_tabPages = new QStackedWidget;
    m_tabPages->addWidget(buildRoleSettingsTab());

    m_saveBar = new SaveBar(m_editor);
    connect(m_saveBar, &SaveBar::resetRequested, this, &PermissionSettingsPage::reset);
    connect(m_saveBar, &SaveBar::saveRequested, this, &PermissionSettingsPage::save);
}

QWidget* PermissionSettingsPage::buildRoleSettingsTab() {
    ScrollColumn scroll = tabColumn();
    QVBoxLayout* column = scroll.column;
    column->addWidget(label(t::kRoleName, 14, QFont::Bold));
    column->addSpacing(8);
    m_name = new AppTextField;
    m_name->setHintText(t::kRoleNameHint);
    connect(m_name, &AppTextField::changed, this, [this](const QString& text) {
        if (isEditingBlocked())
            return;
        m_edits.rename(text);
        const RolePermissionDetail* role = m_edits.selectedRole();
        if (!role)
            return;
        m_items.value(m_edits.selectedIndex())->setRole(role->roleName, role->roleColor, role->roleColorType);
        m_delete->setText(t::kDeleteRole + role->roleName);
        markAsChanged();
    });
    column->addWidget(m_name);

    column->addSpacing(24);
    column->addWidget(label(t::kRoleColor, 14, QFont::Bold));
    column->addSpacing(16);
    m_color = new ColorSelector(ColorSelectorRules::kDefault, ColorSelectorRules::kSingle);
    connect(m_color, &ColorSelector::colorChosen, this, [this](const QString& text, const QString& kind) {
        if (isEditingBlocked())
            return;
        m_edits.setColor(text, kind);
        const RolePermissionDetail* role = m_edits.selectedRole();
        if (!role)
            return;
        m_color->setInput(role->roleColor, role->roleColorType);
        m_items.value(m_edits.selectedIndex())->setRole(role->roleName, role->roleColor, role->roleColorType);
        markAsChanged();
    });
    column->addWidget(m_color);

    column->addSpacing(24);
    column->addWidget(label(t::kDanger, 14, QFont::Bold));
    column->addSpacing(16);
    auto* danger = new QHBoxLayout;
    danger->setSpacing(12);
    m_clear = dangerButton(t::kClearPermissions, false);
    m_clear->setOnPressed([this] { clearPermissions(); });
    m_delete = dangerButton(t::kDeleteRole, true);
    m_delete->setOnPressed([this] { deleteRole(); });
    danger->addWidget(m_clear);
    danger->addWidget(m_delete);
    danger->addStretch(1);
    column->addLayout(danger);
    column->addStretch(1);
    return scroll.area;
}

void PermissionSettingsPage::buildTabs() {
    m_tabBar = new PermissionTabBar;
    for (const QString& name : m_tabNames)
        m_tabBar->addTab(name);
    m_tabHost->addWidget(m_tabBar);
    m_tabHost->addWidget(new DividerLine);
    m_tabHost->addSpacing(10);
    m_tabHost->addWidget(m_tabPages, 1);
    m_tabHost->addSpacing(16);
    for (int tab = 1; tab < m_tabNames.size(); ++tab) {
        ScrollColumn scroll = tabColumn();
        scroll.column->addStretch(1);
        m_permissionColumns << scroll.column;
        m_switches << QList<AppSwitch*>();
        m_tabPages->addWidget(scroll.area);
    }
    connect(m_tabBar, &QTabBar::currentChanged, m_tabPages, &QStackedWidget::setCurrentIndex);
}

QWidget* PermissionSettingsPage::currentView() const {
    return m_stack->currentWidget();
}

QList<AppSwitch*> PermissionSettingsPage::switches(int tab) const {
    return m_switches.value(tab - 1);
}

void PermissionSettingsPage::showView() {
    QWidget* view = m_loading ? static_cast<QWidget*>(m_skeleton) : m_edits.isEmpty() ? m_empty : m_editor;
    m_stack->setCurrentWidget(view);
}

QCoro::Task<> PermissionSettingsPage::load(QPointer<PermissionSettingsPage> self, qsizetype position) {
    const quint64 generation = ++self->m_loadGeneration;
    const bool reloading = self->m_reloading;
    try {
        ChannelRoleApi api(ApiService::instance());
        QCoro::Task<QList<RolePermissionDetail>> request = api.getRolePermissions(self->m_channelId);
        QList<RolePermissionDetail> roles = co_await std::move(request);
        if (!self || generation != self->m_loadGeneration)
            co_return;
        self->m_edits.load(std::move(roles), position);
        if (!self->m_tabBar) {
            self->m_tabNames = self->m_edits.tabNames();
            self->buildTabs();
        }
    } catch (...) {
        // The API client has shown its error toast. A reload that fails leaves no list behind:
        // the one shown still holds the temporary ids, and saving it again would create its new
        // roles twice.
        if (!self || generation != self->m_loadGeneration)
            co_return;
        if (reloading)
            self->m_edits.load({});
    }
    self->m_loading = false;
    self->m_reloading = false;
    self->rebuildRoleList();
    self->showSelectedRole();
    self->markAsChanged();
    self->showView();
}

void PermissionSettingsPage::rebuildRoleList() {
    qDeleteAll(m_items);
    m_items.clear();
    for (const RolePermissionDetail& role : m_edits.roles()) {
        auto* item =
            new RoleItem(role.id, role.roleName, role.roleColor, role.roleColorType, m_edits.selectedId());
        connect(item, &RoleItem::tapped, this, [this](const QString& id) { selectRole(id); });
        m_roleColumn->insertWidget(m_roleColumn->count() - 1, item);
        m_items << item;
    }
}

void PermissionSettingsPage::showSelectedRole() {
    const RolePermissionDetail* role = m_edits.selectedRole();
    for (RoleItem* item : m_items)
        item->setSelectedId(m_edits.selectedId());
    if (role) {
        m_name->setText(role->roleName);
        m_color->setInput(role->roleColor, role->roleColorType);
        m_delete->setText(t::kDeleteRole + role->roleName);
    }
    for (int tab = 1; tab < m_tabNames.size(); ++tab)
        rebuildPermissionTab(tab);
    refreshEditing();
}

void PermissionSettingsPage::rebuildPermissionTab(int tab) {
    QVBoxLayout* column = m_permissionColumns[tab - 1];
    while (column->count() > 1) {
        QLayoutItem* item = column->takeAt(0);
        delete item->widget();
        delete item;
    }
    QList<AppSwitch*>& switches = m_switches[tab - 1];
    switches.clear();
    const RolePermissionDetail* role = m_edits.selectedRole();
    // A role with fewer groups than the tabs shows an empty list there.
    if (!role || tab - 1 >= role->permissionsGroup.size())
        return;
    const qsizetype group = tab - 1;
    const QList<ChannelRolePermission>& permissions = role->permissionsGroup[group].channelPermissions;
    for (qsizetype k = 0; k < permissions.size(); ++k) {
        auto* toggle = new AppSwitch;
        toggle->setChecked(permissions[k].isAuthorize);
        connect(toggle, &AppSwitch::changed, this, [this, toggle, group, k](bool on) {
            if (isEditingBlocked())
                return;
            m_edits.setPermission(group, k, on);
            toggle->setChecked(on);
            markAsChanged();
        });
        column->insertWidget(column->count() - 1,
                             permission_editor::permissionRow(permissions[k].permissionsTitle,
                                                              permissions[k].permissionsSubtitle, toggle));
        switches << toggle;
    }
    const bool blocked = isEditingBlocked();
    for (AppSwitch* toggle : switches)
        toggle->setEnabled(!blocked);
}

void PermissionSettingsPage::syncSwitches() {
    const RolePermissionDetail* role = m_edits.selectedRole();
    if (!role)
        return;
    for (qsizetype g = 0; g < m_switches.size() && g < role->permissionsGroup.size(); ++g) {
        const QList<ChannelRolePermission>& permissions = role->permissionsGroup[g].channelPermissions;
        for (qsizetype k = 0; k < m_switches[g].size() && k < permissions.size(); ++k)
            m_switches[g][k]->setChecked(permissions[k].isAuthorize);
    }
}

void PermissionSettingsPage::refreshEditing() {
    const bool blocked = isEditingBlocked();
    const bool fixed = m_edits.isSelectedFixed();
    m_name->setEnabled(!blocked && !fixed);
    m_color->setInert(fixed);
    m_color->setEnabled(!blocked);
    m_newRole->setEnabled(!blocked);
    m_clear->setEnabled(!blocked);
    m_delete->setEnabled(!blocked && !fixed);
    for (const QList<AppSwitch*>& tab : m_switches)
        for (AppSwitch* toggle : tab)
            toggle->setEnabled(!blocked);
}

void PermissionSettingsPage::markAsChanged() {
    const bool changed = m_edits.hasChanges();
    if (changed == m_hasChanges)
        return;
    m_hasChanges = changed;
    m_saveBar->setHasChanges(changed);
}

void PermissionSettingsPage::selectRole(const QString& id) {
    m_edits.select(id);
    showSelectedRole();
}

void PermissionSettingsPage::addRole() {
    if (isEditingBlocked() || !m_edits.addRole())
        return;
    rebuildRoleList();
    showSelectedRole();
    if (m_tabBar)
        m_tabBar->setCurrentIndex(0);
    markAsChanged();
}

void PermissionSettingsPage::clearPermissions() {
    if (isEditingBlocked())
        return;
    m_edits.clearPermissions();
    syncSwitches();
    markAsChanged();
}

void PermissionSettingsPage::deleteRole() {
    if (isEditingBlocked() || m_edits.isSelectedFixed())
        return;
    m_edits.deleteSelected();
    rebuildRoleList();
    showSelectedRole();
    markAsChanged();
    showView();
}

void PermissionSettingsPage::reset() {
    if (isEditingBlocked())
        return;
    m_edits.reset();
    rebuildRoleList();
    showSelectedRole();
    markAsChanged();
    showView();
}

void PermissionSettingsPage::save() {
    if (isEditingBlocked() || m_edits.isEmpty())
        return;
    fireAndForget(runSave(QPointer<PermissionSettingsPage>(this)), t::kTitle);
}

QCoro::Task<> PermissionSettingsPage::runSave(QPointer<PermissionSettingsPage> self) {
    self->m_saving = true;
    self->m_saveBar->setSaving(true);
    self->refreshEditing();
    const QList<RolePermissionDetail> sent = self->m_edits.roles();
    const QList<RolePermissionSaveRequest> requests = self->m_edits.saveRequests();
    const bool temporary =
        std::any_of(requests.begin(), requests.end(),
                    [](const RolePermissionSaveRequest& r) { return RoleEdits::isTemporaryId(r.id); });
    bool saved = false;
    try {
        ChannelRoleApi api(ApiService::instance());
        QCoro::Task<> request = api.saveRolePermissions(self->m_channelId, requests);
        co_await std::move(request);
        saved = true;
    } catch (...) {
        // The API client has shown its error toast; the edits and the SaveBar stay for another try.
    }
    if (!self)
        co_return;
    self->m_saving = false;
    self->m_saveBar->setSaving(false);
    if (saved) {
        self->m_edits.markSaved(sent);
        self->markAsChanged();
        if (temporary) {
            // The new roles still carry their temporary ids; fetch the ones the server gave them,
            // keeping the selected place and the open tab.
            self->m_reloading = true;
            self->refreshEditing();
            QCoro::Task<> reload = load(self, self->m_edits.selectedIndex());
            co_await std::move(reload);
            co_return;
        }
    }
    self->refreshEditing();
}

} // namespace orvo
