#include "widgets/channel/invite_settings_page.h"

#include "api/channel/channel_invite_api.h"
#include "app/app_context.h"
#include "models/channel/channel_permission.h"
#include "providers/channel_provider.h"
#include "services/api_service.h"
#include "theme/pixel_font.h"
#include "theme/theme_helper.h"
#include "utils/date_formatter.h"
#include "utils/image_loader.h"
#include "widgets/channel/invite_records_dialog.h"
#include "widgets/channel/member_invite_texts.h"
#include "widgets/channel/settings_table_parts.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/dropdown_field.h"
#include "widgets/friend/search_field.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/popup/custom_context_menu.h"
#include "widgets/table/common_table.h"

#include <QCursor>
#include <QListView>
#include <QPainter>
#include <QVBoxLayout>

namespace orvo {

namespace t = member_invite_texts;
namespace st = settings_table;

namespace {

constexpr int kInviterColumn = 300;
constexpr int kCodeColumn = 160;
constexpr int kExpiryWidth = 160;
constexpr int kAcceptedColumn = 100;
constexpr int kExpiryPixels = 14;

TableCell sized(TableCell cell, int width, Qt::Alignment alignment) {
    cell.fixedWidth = width;
    cell.alignment = alignment | Qt::AlignVCenter;
    return cell;
}

bool holdsRepealInvite() {
    const auto* channels = AppContext::current().find<ChannelProvider>();
    return channels && channels->permission() &&
           channels->permission()->hasAnyPower({ChannelPermission::kRepealInvite});
}

} // namespace

QString InviteSettingsPage::formatExpireTime(const QDateTime& expiry, const QDateTime& now) {
    const qint64 left = now.msecsTo(expiry);
    return left < 0 ? t::kExpired : DateFormatter::formatDuration(left);
}

InviteSettingsPage::InviteSettingsPage(QString channelId, QWidget* parent)
    : QWidget(parent), m_channelId(std::move(channelId)), m_now(DateFormatter::now()),
      m_loader(
          [this](qint64 page, qint64) {
              ChannelInviteApi invites(ApiService::instance());
              return invites.getInviteList(m_channelId, page, m_search->text().trimmed(), m_statusFilter);
          },
          PagedLoaderBase::Options{st::kPageSize, false, std::chrono::milliseconds(st::kSearchDelayMs),
                                   st::kEndMargin, t::kInvitesFailed}) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    column->addWidget(new ThemedLabel(
        t::kInvitesTitle, [] { return ThemeHelper::textColor(); }, 24, nullptr, QFont::Bold));

    m_filter = new DropdownField;
    m_filter->setOptions({{t::kStatusAll, QStringLiteral("all")},
                          {t::kStatusNormal, QStringLiteral("normal")},
                          {t::kStatusDisabled, QStringLiteral("disabled")}});
    m_filter->setValue(m_statusFilter);
    connect(m_filter, &DropdownField::changed, this, &InviteSettingsPage::chooseStatusFilter);
    m_search = new SearchField(t::kSearchInviteHint);
    column->addLayout(st::filterRow(t::kFilterStatus, m_filter, t::kSearch, m_search));

    m_table = new CommonTable;
    m_table->setListHeight(0);
    m_table->setEndMargin(m_loader.options().loadMoreMargin);
    m_table->setEmptyIcon(shellIcon(QStringLiteral("link_off")));
    m_table->setEmptyText(t::kNoInvites);
    m_table->setHeaders({sized(TableCell::heading(t::kInviterColumn), kInviterColumn, Qt::AlignLeft),
                         TableCell::heading(QString()),
                         sized(TableCell::heading(t::kCodeColumn), kCodeColumn, Qt::AlignRight),
                         sized(TableCell::heading(t::kExpiryColumn), kExpiryWidth, Qt::AlignRight),
                         sized(TableCell::heading(t::kAcceptedColumn), kAcceptedColumn, Qt::AlignHCenter),
                         sized(TableCell::heading(t::kActionColumn), 40, Qt::AlignRight)});
    m_table->setCellPainter(
        0, [this](QPainter& p, const QRect& rect, int row, bool) { paintInviter(p, rect, row); },
        st::kAvatarSize);
    m_table->setCellPainter(
        kExpiryColumn, [this](QPainter& p, const QRect& rect, int row, bool) { paintExpiry(p, rect, row); },
        0);
    connect(m_table, &CommonTable::loadMore, &m_loader, &PagedLoaderBase::loadMore);
    connect(&ImageLoader::instance(), &ImageLoader::loaded, m_table->listView()->viewport(),
            qOverload<>(&QWidget::update));
    column->addWidget(m_table, 1);

    st::debounceSearch(
        m_searchTimer, m_search, [this] { return m_loader.items().isEmpty(); }, [this] { resetAndReload(); });
    // The empty state's hint follows the field.
    connect(m_search, &SearchField::textChanged, this, &InviteSettingsPage::refreshTable);
    connect(&m_loader, &PagedLoaderBase::changed, this, &InviteSettingsPage::refreshTable);
    m_countdown.setInterval(1000);
    connect(&m_countdown, &QTimer::timeout, this, &InviteSettingsPage::tick);
    m_countdown.start();

    refreshTable();
    m_loader.reload();
}

InviteSettingsPage::~InviteSettingsPage() = default;

void InviteSettingsPage::tick() {
    m_now = DateFormatter::now();
    m_table->updateColumn(kExpiryColumn);
}

void InviteSettingsPage::chooseStatusFilter(const QString& value) {
    m_statusFilter = value;
    m_filter->setValue(value);
    resetAndReload();
}

void InviteSettingsPage::resetAndReload() {
    st::resetAndReload(m_loader);
}

void InviteSettingsPage::refreshTable() {
    QList<TableRow> rows;
    rows.reserve(m_loader.items().size());
    for (const ChannelInvite& invite : m_loader.items()) {
        TableCell inviter;
        inviter.fixedWidth = kInviterColumn;
        inviter.text = invite.nickname.value_or(QString());
        TableCell code = sized(TableCell::plain(invite.code), kCodeColumn, Qt::AlignRight);
        if (invite.disabled)
            code.secondaryText = t::kStatusDisabled;
        TableCell expiry = sized(TableCell(), kExpiryWidth, Qt::AlignRight);
        TableCell accepted =
            sized(TableCell::plain(QString::number(invite.acceptNum)), kAcceptedColumn, Qt::AlignHCenter);
        const QString id = invite.id;
        rows.append({inviter, TableCell(), code, expiry, accepted, st::moreCell([this, id] {
                         for (qsizetype row = 0; row < m_loader.items().size(); ++row)
                             if (m_loader.items()[row].id == id)
                                 openInviteMenu(int(row), QCursor::pos());
                     })});
    }
    const bool loading = m_loader.isFirstLoading() || m_loader.isLoadingMore();
    const bool filtered = m_statusFilter != QLatin1String("all") || !m_search->text().isEmpty();
    m_table->setEmptyHint(filtered ? t::kClearFilters : QString());
    m_table->setRows(rows);
    m_table->setLoadingMore(rows.isEmpty() ? loading : m_loader.hasMore());
}

void InviteSettingsPage::paintInviter(QPainter& p, const QRect& rect, int row) const {
    if (row < 0 || row >= m_loader.items().size())
        return;
    const ChannelInvite& invite = m_loader.items()[row];
    const bool voice = invite.channelSonType.value_or(QString()) == QLatin1String("voice");
    st::paintUserCell(p, rect, invite.headPortrait.value_or(QString()), false,
                      invite.nickname.value_or(QString()), {invite.channelSonName.value_or(QString())},
                      shellIcon(voice ? QStringLiteral("microphone") : QStringLiteral("chat_bubble")));
}

void InviteSettingsPage::paintExpiry(QPainter& p, const QRect& rect, int row) const {
    if (row < 0 || row >= m_loader.items().size())
        return;
    p.setFont(pixelFont(kExpiryPixels));
    p.setPen(ThemeHelper::textColor());
    p.drawText(rect, Qt::AlignRight | Qt::AlignVCenter,
               formatExpireTime(m_loader.items()[row].expireTime, m_now));
}

void InviteSettingsPage::buildInviteMenu(ContextMenuPanel& menu, const ChannelInvite& invite) {
    QPointer<InviteSettingsPage> self(this);
    menu.addItem(ContextMenuItem{t::kInviteRecords, shellIcon(QStringLiteral("history")), {}, [self, invite] {
                                     if (self)
                                         self->showInviteRecords(invite);
                                 }});
    if (!holdsRepealInvite())
        return;
    menu.addItem(ContextMenuItem{t::kVoid,
                                 shellIcon(QStringLiteral("block")),
                                 {},
                                 [self, invite] {
                                     if (self)
                                         self->askDisable(invite);
                                 },
                                 !invite.disabled,
                                 invite.disabled ? ThemeHelper::disabledColor() : ThemeHelper::errorColor()});
}

void InviteSettingsPage::openInviteMenu(int row, QPoint globalPos) {
    if (row < 0 || row >= m_loader.items().size())
        return;
    const ChannelInvite invite = m_loader.items()[row];
    QPointer<InviteSettingsPage> self(this);
    ContextMenuOptions options;
    options.width = st::kMenuWidth;
    fireAndForget(showCustomContextMenu(
                      [self, invite](ContextMenuPanel& menu) {
                          if (self)
                              self->buildInviteMenu(menu, invite);
                      },
                      this, globalPos, options),
                  t::kMoreActions);
}

QCoro::Task<> InviteSettingsPage::disable(QPointer<InviteSettingsPage> self, QString channelId,
                                          QString inviteId) {
    try {
        ChannelInviteApi invites(ApiService::instance());
        QCoro::Task<> request = invites.disableInviteCode(std::move(channelId), std::move(inviteId));
        co_await std::move(request);
    } catch (...) {
        // The API client has shown the backend's message; the confirmation closes all the same.
        co_return;
    }
    if (self)
        self->resetAndReload();
}

void InviteSettingsPage::askDisable(const ChannelInvite& invite) {
    ConfirmDialogOptions options;
    options.icon = shellIcon(QStringLiteral("block"));
    options.iconColor = ThemeHelper::errorColor();
    QPointer<InviteSettingsPage> self(this);
    const QString channelId = m_channelId;
    const QString inviteId = invite.id;
    options.onConfirm = [self, channelId, inviteId] { return disable(self, channelId, inviteId); };
    showConfirmDialog(this, t::kVoidTitle, t::kVoidAsk, std::move(options));
}

void InviteSettingsPage::showInviteRecords(const ChannelInvite& invite) {
    InviteRecordsDialog::open(this, m_channelId, invite.id);
}

} // namespace orvo
