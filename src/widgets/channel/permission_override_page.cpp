#include "widgets/channel/permission_override_page.h"

#include "api/channel/channel_permissions_group_api.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "utils/error_text.h"
#include "widgets/channel/channel_colors.h"
#include "widgets/channel/group_role_member_popup.h"
#include "widgets/channel/hoverable_member_item.h"
#include "widgets/channel/override_texts.h"
#include "widgets/channel/permission_editor_parts.h"
#include "widgets/channel/permission_group_skeleton.h"
#include "widgets/channel/permission_state_button.h"
#include "widgets/channel/permission_tab_bar.h"
#include "widgets/channel/role_item.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/divider_line.h"
#include "widgets/form/app_button.h"
#include "widgets/form/save_bar.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/popup/popup_overlay.h"
#include "widgets/popup/popup_overlay_controller.h"
#include "widgets/scroll_column.h"
#include "widgets/toast_manager.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace orvo {

namespace t = override_texts;

namespace {

using permission_editor::kColumnInset;
using permission_editor::kEntryColumn;
using permission_editor::kSaveBarRoom;
using permission_editor::label;
constexpr int kPickerWidth = 220;
constexpr int kPickerGap = 4;
constexpr int kTrash = 16;
const QString kTrashName = QStringLiteral("trash");

// The red trash icon at the end of an entry row: no hover or press look of its own.
class TrashIcon : public QWidget {
public:
    explicit TrashIcon(std::function<void()> onTap)
        : m_onTap(std::move(onTap)), m_icon(shellIcon(QStringLiteral("delete"))) {
        setObjectName(kTrashName);
        setFixedSize(kTrash, kTrash);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        m_icon.paint(p, QRectF(rect()), channel_colors::kRed);
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap) {
            const auto tap = m_onTap; // removing the entry discards this row
            tap();
        }
    }

private:
    std::function<void()> m_onTap;
    TintedIcon m_icon;
};

ChannelSonRoleUser shownUser(const ChannelSonGroupPermissionsModel& entry) {
    const ChannelUserModel& user = *entry.user;
    return ChannelSonRoleUser{PermissionOverrideEdits::keyOf(entry), user.userId.value_or(QString()),
                              user.nickname.value_or(QString()), user.nicknameCode.value_or(QString()),
                              user.headPortrait.value_or(QString())};
}

} // namespace

PermissionOverridePage::PermissionOverridePage(PermissionOverrideLevel level, QString targetId,
                                               QWidget* parent)
    : QWidget(parent), m_level(std::move(level)), m_targetId(std::move(targetId)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 24, 0, 0);
    column->setSpacing(0);
    column->addLayout(permission_editor::header(m_level.title, m_level.subtitle));
    column->addSpacing(16);

    m_stack = new QStackedLayout;
    m_skeleton = new PermissionGroupSkeleton;
    m_editor = new QWidget;
    buildEditor(m_editor);
    m_stack->addWidget(m_skeleton);
    m_stack->addWidget(m_editor);
    column->addLayout(m_stack, 1);

    rebuildTabs();
    refreshEditing();
    // Both start at once; neither waits for the other.
    fireAndForget(loadCatalogue(QPointer<PermissionOverridePage>(this)), m_level.title);
    fireAndForget(loadEntries(QPointer<PermissionOverridePage>(this)), m_level.title);
}

PermissionOverridePage::~PermissionOverridePage() = default;

void PermissionOverridePage::buildEditor(QWidget* editor) {
    auto* row = new QHBoxLayout(editor);
    row->setContentsMargins(0, 0, 24, 0);
    row->setSpacing(0);

    m_add = new AppButton(t::kAdd);
    m_add->setButtonWidth(kEntryColumn - 2 * kColumnInset);
    m_add->setFontSize(14);
    m_popupController = new PopupOverlayController(this);
    m_add->setOnPressed([this] { m_popupController->showOverlay(); });
    // The panel's bottom edge is placed 40 px below the anchor's; this lifts its top to just
    // below the button.
    PopupOverlayOptions options;
    options.offset = QPoint(0, GroupRoleMemberPopup::kHeight - 40 + kPickerGap);
    options.panelWidth = kPickerWidth;
    m_addPopup = new PopupOverlay(m_add, options);
    m_addPopup->setController(m_popupController);
    m_addPopup->setPanelBuilder(
        [this](std::function<void()> close) { return buildPicker(std::move(close)); });
    m_entryColumn = permission_editor::addEntryColumn(row, m_addPopup);

    auto* right = new QWidget;
    m_right = new QStackedLayout(right);
    m_empty = label(t::kEmpty, 14, QFont::Normal, 0.5);
    m_empty->setAlignment(Qt::AlignCenter);
    m_tabs = new QWidget;
    m_tabColumn = new QVBoxLayout(m_tabs);
    m_tabColumn->setContentsMargins(0, 0, 0, 0);
    m_tabColumn->setSpacing(0);
    m_tabColumn->addWidget(new DividerLine);
    ScrollColumn permissions = makeScrollColumn();
    permissions.column->setContentsMargins(0, 0, kColumnInset, kSaveBarRoom);
    permissions.column->addStretch(1);
    m_permissionColumn = permissions.column;
    m_tabColumn->addWidget(permissions.area, 1);
    m_right->addWidget(m_empty);
    m_right->addWidget(m_tabs);
    row->addWidget(right, 1);

    m_saveBar = new SaveBar(right);
    connect(m_saveBar, &SaveBar::resetRequested, this, &PermissionOverridePage::reset);
    connect(m_saveBar, &SaveBar::saveRequested, this, &PermissionOverridePage::save);
}

QWidget* PermissionOverridePage::buildPicker(std::function<void()> close) {
    // Every opening shows a fresh picker; the choice is handled once its panel has closed.
    QPointer<PermissionOverridePage> self(this);
    return new GroupRoleMemberPopup(m_targetId, m_level.pickerKind,
                                    [self, close = std::move(close)](const RoleMemberChoice& choice) {
                                        close();
                                        if (self)
                                            self->addRoleOrMember(choice);
                                    });
}

QCoro::Task<> PermissionOverridePage::loadCatalogue(QPointer<PermissionOverridePage> self) {
    try {
        ChannelPermissionsGroupApi api(ApiService::instance());
        QCoro::Task<QList<ChannelPermissionsGroupSimpleModel>> request = api.getPermissionsByGroup();
        QList<ChannelPermissionsGroupSimpleModel> catalogue = co_await std::move(request);
        if (self)
            self->m_edits.setCatalogue(std::move(catalogue));
    } catch (...) {
        // The API client has shown its error toast; without the catalogue a choice adds nothing.
    }
}

QCoro::Task<> PermissionOverridePage::loadEntries(QPointer<PermissionOverridePage> self) {
    bool failed = false;
    QList<ChannelSonGroupPermissionsModel> entries;
    try {
        QCoro::Task<QList<ChannelSonGroupPermissionsModel>> request =
            self->m_level.load(ApiService::instance(), self->m_targetId);
        entries = co_await std::move(request);
    } catch (...) {
        // The API client has shown its error toast.
        failed = true;
    }
    if (!self)
        co_return;
    self->m_loading = false;
    self->m_loadFailed = failed;
    if (!failed)
        self->m_edits.load(std::move(entries));
    self->rebuildEntryRows();
    self->rebuildTabs();
    self->refreshEditing();
    self->m_stack->setCurrentWidget(self->m_editor);
}

QWidget* PermissionOverridePage::currentView() const {
    return m_stack->currentWidget();
}

bool PermissionOverridePage::showsEmptyText() const {
    return m_right->currentWidget() == m_empty;
}

QWidget* PermissionOverridePage::trashOf(QWidget* row) {
    return row ? row->findChild<QWidget*>(kTrashName) : nullptr;
}

void PermissionOverridePage::rebuildEntryRows() {
    for (QWidget* row : m_rows) {
        // A row may be the one whose trash icon is being pressed.
        row->hide();
        row->deleteLater();
    }
    m_rows.clear();
    const QString selected = m_edits.selectedKey();
    for (const ChannelSonGroupPermissionsModel& entry : m_edits.entries()) {
        if (!PermissionOverrideEdits::hasRow(entry))
            continue;
        const QString key = PermissionOverrideEdits::keyOf(entry);
        auto* trash = new CustomTooltip(new TrashIcon([this, key] { removeEntry(key); }), t::kDelete,
                                        CustomTooltipOptions{false, QPoint(0, 8)});
        QWidget* row = nullptr;
        if (entry.type == t::kTypeRole) {
            const ChannelRole& role = *entry.role;
            auto* item =
                new RoleItem(key, role.roleName.value_or(QString()), role.roleColor.value_or(QString()),
                             role.roleColorType, selected, trash);
            connect(item, &RoleItem::tapped, this, [this, key] { selectEntry(key); });
            row = item;
        } else {
            auto* item = new HoverableMemberItem(shownUser(entry), key == selected, trash);
            connect(item, &HoverRow::clicked, this, [this, key] { selectEntry(key); });
            row = item;
        }
        m_entryColumn->insertWidget(m_entryColumn->count() - 1, row);
        m_rows << row;
    }
}

void PermissionOverridePage::refreshSelection() {
    const QString selected = m_edits.selectedKey();
    for (QWidget* row : m_rows) {
        if (auto* role = qobject_cast<RoleItem*>(row))
            role->setSelectedId(selected);
        else if (auto* member = qobject_cast<HoverableMemberItem*>(row))
            member->setSelected(member->user().id == selected);
    }
}

void PermissionOverridePage::rebuildTabs() {
    delete m_tabBar;
    m_tabBar = nullptr;
    if (m_edits.selectedIndex() >= 0) {
        m_tabBar = new PermissionTabBar;
        for (const ChannelPermissionsGroupModel& group : m_edits.currentGroups())
            m_tabBar->addTab(group.groupName.value_or(QString()));
        m_tabBar->setCurrentIndex(0);
        m_tabColumn->insertWidget(0, m_tabBar);
        connect(m_tabBar, &QTabBar::currentChanged, this, [this] { rebuildPermissionRows(); });
    }
    m_right->setCurrentWidget(m_tabBar && !m_edits.isEmpty() ? m_tabs : static_cast<QWidget*>(m_empty));
    rebuildPermissionRows();
}

void PermissionOverridePage::rebuildPermissionRows() {
    while (m_permissionColumn->count() > 1) {
        QLayoutItem* item = m_permissionColumn->takeAt(0);
        delete item->widget();
        delete item;
    }
    m_stateButtons.clear();
    if (!m_tabBar)
        return;
    const qsizetype group = m_tabBar->currentIndex();
    const QList<ChannelPermissionsGroupModel> groups = m_edits.currentGroups();
    if (group < 0 || group >= groups.size())
        return;
    const QList<ChannelPermissionItemModel> items =
        groups[group].channelPermissions.value_or(QList<ChannelPermissionItemModel>{});
    for (qsizetype k = 0; k < items.size(); ++k) {
        auto* state = new PermissionStateButton(items[k].authorizeFlag);
        state->setInert(m_saving);
        connect(state, &PermissionStateButton::chosen, this,
                [this, group, k](const QString& flag) { setPermission(group, k, flag); });
        m_permissionColumn->insertWidget(
            m_permissionColumn->count() - 1,
            permission_editor::permissionRow(items[k].permissionsTitle.value_or(QString()),
                                             items[k].permissionsSubtitle.value_or(QString()), state));
        m_stateButtons << state;
    }
}

void PermissionOverridePage::refreshEditing() {
    // The anchor too: a press on a disabled button would reach it and open the picker.
    m_addPopup->setEnabled(!m_loading && !m_loadFailed && !m_saving);
    for (QWidget* row : m_rows)
        if (QWidget* trash = trashOf(row))
            trash->setEnabled(!m_saving);
    for (PermissionStateButton* state : m_stateButtons)
        state->setInert(m_saving);
    m_saveBar->setHasChanges(m_edits.hasChanges());
    m_saveBar->setSaving(m_saving);
}

void PermissionOverridePage::afterEdit() {
    rebuildEntryRows();
    rebuildTabs();
    refreshEditing();
}

void PermissionOverridePage::selectEntry(const QString& key) {
    m_edits.select(key);
    refreshSelection();
    rebuildTabs();
}

void PermissionOverridePage::addRoleOrMember(const RoleMemberChoice& choice) {
    if (m_saving || m_loadFailed || !m_edits.hasCatalogue())
        return;
    if (m_level.logsChoice)
        diag(t::kChosenLine + choice.key());
    if (m_edits.add(choice))
        afterEdit();
}

void PermissionOverridePage::removeEntry(const QString& key) {
    if (m_saving)
        return;
    m_edits.remove(key);
    afterEdit();
}

void PermissionOverridePage::setPermission(qsizetype group, qsizetype permission, const QString& flag) {
    if (m_saving || !m_edits.setPermission(group, permission, flag))
        return;
    // The tab stays open; only the changed control follows.
    if (m_tabBar && m_tabBar->currentIndex() == group)
        if (PermissionStateButton* state = m_stateButtons.value(permission))
            state->setFlag(flag);
    refreshEditing();
}

void PermissionOverridePage::reset() {
    if (m_saving)
        return;
    m_edits.reset();
    afterEdit();
}

void PermissionOverridePage::save() {
    if (m_saving || !m_edits.hasChanges())
        return;
    fireAndForget(runSave(QPointer<PermissionOverridePage>(this)), m_level.title);
}

QCoro::Task<> PermissionOverridePage::runSave(QPointer<PermissionOverridePage> self) {
    self->m_saving = true;
    self->refreshEditing();
    const QList<ChannelSonGroupPermissionsModel> sent = self->m_edits.entries();
    bool saved = false;
    try {
        QCoro::Task<> request =
            self->m_level.save(ApiService::instance(), self->m_targetId, self->m_edits.saveBody());
        co_await std::move(request);
        saved = true;
    } catch (...) {
        ToastManager::showError(t::kSaveFailedPrefix + errorText(std::current_exception()));
    }
    if (!self)
        co_return;
    self->m_saving = false;
    if (saved) {
        ToastManager::showSuccess(t::kSaved);
        self->m_edits.markSaved(sent);
    }
    self->refreshEditing();
}

} // namespace orvo
