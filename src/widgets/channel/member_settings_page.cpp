#include "widgets/channel/member_settings_page.h"

#include "api/channel/channel_role_api.h"
#include "api/channel/channel_user_api.h"
#include "app/app_context.h"
#include "foundation/iso_time.h"
#include "models/channel/channel_permission.h"
#include "providers/channel_provider.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "utils/date_formatter.h"
#include "utils/image_loader.h"
#include "widgets/channel/change_role_dialog.h"
#include "widgets/channel/member_invite_texts.h"
#include "widgets/channel/role_tag.h"
#include "widgets/channel/settings_table_parts.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/flow_layout.h"
#include "widgets/form/dropdown_field.h"
#include "widgets/friend/search_field.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/popup/anchored_popup.h"
#include "widgets/popup/custom_context_menu_area.h"
#include "widgets/popup/popup_panel.h"
#include "widgets/table/common_table.h"

#include <QCursor>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

namespace orvo {

namespace t = member_invite_texts;
namespace st = settings_table;

namespace {

constexpr int kChipHeight = 32;
constexpr qreal kChipInset = 16;
constexpr qreal kChipFont = 13;
constexpr qreal kChipGap = 8;
constexpr qreal kChipMaxWidth = 120;
constexpr int kCardMaxWidth = 400;
constexpr int kCardPadding = 12;
constexpr int kCardGap = 8;
constexpr int kMemberColumn = 200;
constexpr int kTimeColumn = 200;
const QString kDefaultColor = QStringLiteral("#DEFAULT");

QString timeline(const QString& isoText) {
    const std::optional<QDateTime> time = tryParseIsoDateTime(isoText);
    return time ? DateFormatter::getTimelineDate(*time) : isoText;
}

QCoro::Task<PaginationResult<ChannelUserSetting>>
fetchMembers(QString channelId, std::optional<QString> roleId, std::optional<QString> keyword, qint64 page) {
    ChannelUserApi users(ApiService::instance());
    QCoro::Task<ChannelUserSettingResponse> request =
        users.getChannelUserBySetting(std::move(channelId), std::move(roleId), page, std::move(keyword));
    ChannelUserSettingResponse answer = co_await std::move(request);
    PaginationResult<ChannelUserSetting> result;
    result.list = std::move(answer.list);
    result.isNested = answer.isNested;
    result.totalPages = answer.totalPages;
    co_return result;
}

bool holdsPower(const QString& key) {
    const auto* channels = AppContext::current().find<ChannelProvider>();
    return channels && channels->permission() && channels->permission()->hasAnyPower({key});
}

// The card over a "+N" chip: every role of the member as a fixed-width tag, wrapped.
QWidget* allRolesCard(const ChannelUserSetting& member) {
    auto* card = new QWidget;
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
    column->setSpacing(kCardGap);
    column->addWidget(new ThemedLabel(
        t::kAllRolesCard, [] { return ThemeHelper::textColor(); }, 13, nullptr, QFont::Bold));
    auto* tags = new QWidget;
    auto* flow = new FlowLayout(tags, kCardGap, kCardGap);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const ChannelUserRole& held : member.channelUserRoles) {
        const ChannelRole& role = held.channelRole;
        flow->addWidget(new RoleTag(role.roleName.value_or(QString()), role.roleColor.value_or(QString()),
                                    role.roleColorType, true, kChipHeight, kChipInset, kChipFont));
    }
    const int count = int(member.channelUserRoles.size());
    const int natural = count * int(RoleTag::kFixedWidth) + std::max(0, count - 1) * kCardGap;
    const int inner = std::min(kCardMaxWidth - 2 * kCardPadding, natural);
    tags->setFixedSize(inner, flow->heightForWidth(inner));
    column->addWidget(tags);
    card->setFixedWidth(inner + 2 * kCardPadding);
    return card;
}

} // namespace

QList<MemberSettingsPage::RoleChip> MemberSettingsPage::roleChips(const ChannelUserSetting& member,
                                                                  const QRect& cell) {
    QList<RoleChip> chips;
    const qreal top = cell.center().y() - kChipHeight / 2.0 + 0.5;
    qreal x = cell.left();
    auto place = [&](int role, const QString& text) {
        const qreal width = std::min(kChipMaxWidth, RoleTag::chipWidth(text, kChipInset, kChipFont));
        chips.append(RoleChip{QRectF(x, top, width, kChipHeight), role, text});
        x += width + kChipGap;
    };
    const int count = int(member.channelUserRoles.size());
    for (int i = 0; i < std::min(count, kShownRoles); ++i)
        place(i, member.channelUserRoles[i].channelRole.roleName.value_or(QString()));
    if (count > kShownRoles)
        place(-1, QStringLiteral("+%1").arg(count - kShownRoles));
    return chips;
}

MemberSettingsPage::MemberSettingsPage(QString channelId, QWidget* parent)
    : QWidget(parent), m_channelId(std::move(channelId)),
      m_loader(
          [this](qint64 page, qint64) {
              const QString keyword = m_search->text().trimmed();
              return fetchMembers(m_channelId,
                                  m_roleFilter == QLatin1String("all") ? std::nullopt
                                                                       : std::optional<QString>(m_roleFilter),
                                  keyword.isEmpty() ? std::nullopt : std::optional<QString>(keyword), page);
          },
          PagedLoaderBase::Options{st::kPageSize, false, std::chrono::milliseconds(st::kSearchDelayMs),
                                   st::kEndMargin, QStringLiteral("获取成员列表出错")}) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    column->addWidget(new ThemedLabel(
        t::kMembersTitle, [] { return ThemeHelper::textColor(); }, 24, nullptr, QFont::Bold));

    m_filter = new DropdownField;
    m_filter->setOptions({{t::kAllRoles, QStringLiteral("all")}});
    m_filter->setValue(m_roleFilter);
    connect(m_filter, &DropdownField::changed, this, &MemberSettingsPage::chooseRoleFilter);
    m_search = new SearchField(t::kSearchMemberHint);
    column->addLayout(st::filterRow(t::kFilterRole, m_filter, t::kSearchMember, m_search));

    m_table = new CommonTable;
    m_table->setListHeight(0);
    m_table->setEndMargin(m_loader.options().loadMoreMargin);
    TableCell member = TableCell::heading(t::kMemberColumn);
    member.fixedWidth = kMemberColumn;
    TableCell joined = TableCell::heading(t::kJoinTimeColumn);
    joined.fixedWidth = kTimeColumn;
    TableCell action = TableCell::heading(t::kActionColumn);
    action.fixedWidth = 40;
    action.alignment = Qt::AlignRight | Qt::AlignVCenter;
    m_table->setHeaders({member, TableCell::heading(t::kRoleColumn), joined, action});
    m_table->setCellPainter(
        0, [this](QPainter& p, const QRect& rect, int row, bool) { paintMember(p, rect, row); },
        st::kAvatarSize);
    m_table->setCellPainter(
        1, [this](QPainter& p, const QRect& rect, int row, bool) { paintRoles(p, rect, row); }, kChipHeight);
    connect(m_table, &CommonTable::loadMore, &m_loader, &PagedLoaderBase::loadMore);
    connect(m_table, &CommonTable::pointerMoved, this, &MemberSettingsPage::pointerMoved);
    connect(m_table, &CommonTable::rowMenuRequested, this,
            [this](int row, QPoint globalPos) { openMemberMenu(row, globalPos, kRightClickMenuWidth); });
    connect(&ImageLoader::instance(), &ImageLoader::loaded, m_table->listView()->viewport(),
            qOverload<>(&QWidget::update));
    m_menuArea = new CustomContextMenuArea(m_table, {}, kRightClickMenuWidth);
    column->addWidget(m_menuArea, 1);

    st::debounceSearch(
        m_searchTimer, m_search, [this] { return m_loader.items().isEmpty(); }, [this] { resetAndReload(); });
    connect(&m_loader, &PagedLoaderBase::changed, this, &MemberSettingsPage::refreshTable);

    refreshTable();
    fireAndForget(loadRoles(QPointer<MemberSettingsPage>(this)), QStringLiteral("获取角色列表出错"));
    m_loader.reload();
}

MemberSettingsPage::~MemberSettingsPage() {
    hideRolesCard();
}

QWidget* MemberSettingsPage::rolesCard() const {
    return m_card && m_card->isOpen() && m_card->panel() ? m_card->panel()->content() : nullptr;
}

QCoro::Task<> MemberSettingsPage::loadRoles(QPointer<MemberSettingsPage> self) {
    ChannelRoleApi roles(ApiService::instance());
    QCoro::Task<QList<ChannelRole>> request = roles.getChannelRoles(self->m_channelId);
    QList<ChannelRole> loaded = co_await std::move(request); // a failure leaves only "全部角色"
    if (!self)
        co_return;
    self->m_roles = std::move(loaded);
    DropdownOptions options{{t::kAllRoles, QStringLiteral("all")}};
    for (const ChannelRole& role : self->m_roles)
        options.append({role.roleName.value_or(QString()), role.id.value_or(QString())});
    self->m_filter->setOptions(options);
    self->m_filter->setValue(self->m_roleFilter);
}

void MemberSettingsPage::chooseRoleFilter(const QString& value) {
    m_roleFilter = value;
    m_filter->setValue(value);
    resetAndReload();
}

void MemberSettingsPage::resetAndReload() {
    hideRolesCard();
    st::resetAndReload(m_loader);
}

void MemberSettingsPage::refreshTable() {
    QList<TableRow> rows;
    rows.reserve(m_loader.items().size());
    for (qsizetype i = 0; i < m_loader.items().size(); ++i) {
        const ChannelUserSetting& m = m_loader.items()[i];
        TableCell member;
        member.fixedWidth = kMemberColumn;
        member.text = m.user.nickname.value_or(QString());
        TableCell roles;
        TableCell time = TableCell::plain(t::kJoinedAt + timeline(m.createTime));
        time.fixedWidth = kTimeColumn;
        time.secondaryText = m.activeTime ? t::kActiveAt + timeline(*m.activeTime) : t::kNeverActive;
        const QString membershipId = m.id;
        rows.append({member, roles, time, st::moreCell([this, membershipId] {
                         for (qsizetype row = 0; row < m_loader.items().size(); ++row)
                             if (m_loader.items()[row].id == membershipId)
                                 openMemberMenu(int(row), QCursor::pos(), st::kMenuWidth);
                     })});
    }
    m_table->setRows(rows);
    m_table->setLoadingMore(m_loader.hasMore());
}

void MemberSettingsPage::paintMember(QPainter& p, const QRect& rect, int row) const {
    if (row < 0 || row >= m_loader.items().size())
        return;
    const UserInfo& user = m_loader.items()[row].user;
    st::paintUserCell(p, rect, user.headPortrait.value_or(QString()), user.online,
                      user.nickname.value_or(QString()), {user.nicknameCode.value_or(QString())});
}

void MemberSettingsPage::paintRoles(QPainter& p, const QRect& rect, int row) const {
    if (row < 0 || row >= m_loader.items().size())
        return;
    const ChannelUserSetting& member = m_loader.items()[row];
    p.setRenderHint(QPainter::Antialiasing);
    for (const RoleChip& chip : roleChips(member, rect)) {
        if (chip.role < 0) {
            RoleTag::paintChip(p, chip.rect, chip.text, RoleTag::look(kDefaultColor, std::nullopt),
                               kChipInset, kChipFont);
            continue;
        }
        const ChannelRole& role = member.channelUserRoles[chip.role].channelRole;
        RoleTag::paintChip(p, chip.rect, chip.text,
                           RoleTag::look(role.roleColor.value_or(QString()), role.roleColorType), kChipInset,
                           kChipFont);
    }
}

void MemberSettingsPage::pointerMoved(int row, QPoint position) {
    if (row >= 0 && row < m_loader.items().size()) {
        for (const RoleChip& chip : roleChips(m_loader.items()[row], m_table->cellRect(row, 1))) {
            if (chip.role >= 0 || !chip.rect.contains(position))
                continue;
            if (m_cardRow != row || !rolesCard())
                showRolesCard(row, chip.rect);
            return;
        }
    }
    hideRolesCard();
}

void MemberSettingsPage::showRolesCard(int row, const QRectF& chip) {
    hideRolesCard();
    m_card = new AnchoredPopup(m_table->listView()->viewport(), this);
    m_cardRow = row;
    const QRect chipRect = chip.toAlignedRect();
    AnchoredPopup::Options options;
    options.closeOnOutsideTap = false;
    m_card->open(
        allRolesCard(m_loader.items()[row]),
        [chipRect](const QRect& anchor, const QSize& box, const QRect& bounds) {
            const QRect at = chipRect.translated(anchor.topLeft());
            int x = at.center().x() - box.width() / 2;
            int y = at.top() - box.height() - 4;
            if (y < bounds.top())
                y = at.bottom() + 4;
            x = std::clamp(x, bounds.left(), std::max(bounds.left(), bounds.right() - box.width()));
            return QRect(QPoint(x, y), box);
        },
        options);
}

void MemberSettingsPage::hideRolesCard() {
    m_cardRow = -1;
    if (!m_card)
        return;
    m_card->close();
    m_card->deleteLater();
    m_card = nullptr;
}

void MemberSettingsPage::buildMemberMenu(ContextMenuPanel& menu, const ChannelUserSetting& member) {
    const bool editRole = holdsPower(ChannelPermission::kEditRole);
    const bool deleteUser = holdsPower(ChannelPermission::kDeleteUser);
    QPointer<MemberSettingsPage> self(this);
    if (editRole)
        menu.addItem(ContextMenuItem{t::kChangeRole, shellIcon(QStringLiteral("edit")), {}, [self, member] {
                                         if (self)
                                             self->showChangeRoleDialog(member);
                                     }});
    if (deleteUser)
        menu.addItem(ContextMenuItem{t::kKick,
                                     shellIcon(QStringLiteral("person_remove")),
                                     {},
                                     [self, member] {
                                         if (self)
                                             self->askKick(member);
                                     },
                                     true,
                                     ThemeHelper::errorColor()});
    if (!editRole && !deleteUser)
        menu.addItem(ContextMenuItem{
            t::kNoPower, shellIcon(QStringLiteral("block")), {}, {}, false, ThemeHelper::disabledColor()});
}

void MemberSettingsPage::openMemberMenu(int row, QPoint globalPos, int width) {
    if (row < 0 || row >= m_loader.items().size())
        return;
    hideRolesCard();
    const ChannelUserSetting member = m_loader.items()[row];
    QPointer<MemberSettingsPage> self(this);
    ContextMenuBuilder builder = [self, member](ContextMenuPanel& menu) {
        if (self)
            self->buildMemberMenu(menu, member);
    };
    if (width == kRightClickMenuWidth) {
        m_menuArea->setBuilder(std::move(builder));
        m_menuArea->openMenu(globalPos);
        return;
    }
    ContextMenuOptions options;
    options.width = width;
    fireAndForget(showCustomContextMenu(std::move(builder), this, globalPos, options), t::kMoreActions);
}

QCoro::Task<> MemberSettingsPage::kick(QPointer<MemberSettingsPage> self, QString channelId,
                                       QString channelUserId) {
    ChannelUserApi users(ApiService::instance());
    QCoro::Task<> request = users.kickChannelUser(std::move(channelId), std::move(channelUserId));
    co_await std::move(request); // a failure keeps the confirmation open
    if (self)
        self->resetAndReload();
}

void MemberSettingsPage::askKick(const ChannelUserSetting& member) {
    ConfirmDialogOptions options;
    options.icon = shellIcon(QStringLiteral("person_remove"));
    options.iconColor = ThemeHelper::errorColor();
    QPointer<MemberSettingsPage> self(this);
    const QString channelId = m_channelId;
    const QString membershipId = member.id;
    options.onConfirm = [self, channelId, membershipId] { return kick(self, channelId, membershipId); };
    showConfirmDialog(this, t::kKick, t::kKickAsk + member.user.nickname.value_or(QString()) + t::kKickAskEnd,
                      std::move(options));
}

void MemberSettingsPage::showChangeRoleDialog(const ChannelUserSetting& member) {
    QPointer<MemberSettingsPage> self(this);
    ChangeRoleDialog::open(this, m_channelId, member, m_roles, [self] {
        if (self)
            self->resetAndReload();
    });
}

} // namespace orvo
