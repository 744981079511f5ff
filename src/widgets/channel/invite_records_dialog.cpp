#include "widgets/channel/invite_records_dialog.h"

#include "api/channel/channel_invite_record_api.h"
#include "app/app_context.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"
#include "utils/date_formatter.h"
#include "utils/image_loader.h"
#include "widgets/channel/member_invite_texts.h"
#include "widgets/channel/settings_table_parts.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/table/common_table.h"

#include <QHBoxLayout>
#include <QListView>
#include <QVBoxLayout>

namespace orvo {

namespace t = member_invite_texts;
namespace st = settings_table;

namespace {

constexpr int kInviteeColumn = 180;
constexpr int kInServerColumn = 100;
constexpr int kLastActiveColumn = 100;
constexpr int kJoinColumn = 120;
// The "still a member" green of the status column.
const QColor kInServerGreen(0x3B, 0xA5, 0x5C);

TableCell centred(TableCell cell, int width) {
    cell.fixedWidth = width;
    cell.alignment = Qt::AlignCenter;
    return cell;
}

QStringList inviteeLines(const ChannelInviteRecord& record) {
    QStringList lines{record.nicknameCode.value_or(QString())};
    if (!record.isInChannel)
        lines << t::kLeftServer;
    return lines;
}

QString lastActive(const ChannelInviteRecord& record) {
    return record.activeTime ? DateFormatter::getMessageListTime(*record.activeTime) : t::kNeverActive;
}

} // namespace

InviteRecordsDialog::InviteRecordsDialog(QString channelId, QString inviteId, QWidget* parent)
    : DialogCard(12, parent), m_channelId(std::move(channelId)), m_inviteId(std::move(inviteId)),
      m_loader(
          [this](qint64 page, qint64 pageSize) {
              ChannelInviteRecordApi records(ApiService::instance());
              return records.getInviteRecordList(m_channelId, m_inviteId, PaginationParams{page, pageSize});
          },
          PagedLoaderBase::Options{st::kPageSize, false, std::chrono::milliseconds(st::kSearchDelayMs),
                                   kEndMargin, t::kRecordsFailed}) {
    setObjectName(QStringLiteral("InviteRecordsDialog"));
    setFixedSize(kWidth, kHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(12);
    auto* header = new QHBoxLayout;
    header->addWidget(
        new ThemedLabel(
            t::kInviteRecords, [] { return ThemeHelper::textColor(); }, 18, this, QFont::DemiBold),
        1);
    m_close = new DialogButton(
        shellIcon(QStringLiteral("close")), 20, [] { return ThemeHelper::iconColor(); }, this);
    connect(m_close, &QAbstractButton::clicked, this, [this] { closeWith(); });
    header->addWidget(m_close);
    column->addLayout(header);

    m_table = new CommonTable(this);
    m_table->setListHeight(0);
    m_table->setEndMargin(m_loader.options().loadMoreMargin);
    m_table->setEmptyIcon(shellIcon(QStringLiteral("person_outline")));
    m_table->setEmptyText(t::kNoRecords);
    TableCell invitee = TableCell::heading(t::kInviteeColumn);
    invitee.fixedWidth = kInviteeColumn;
    m_table->setHeaders({invitee, TableCell::heading(QString()),
                         centred(TableCell::heading(t::kInServerColumn), kInServerColumn),
                         centred(TableCell::heading(t::kLastActiveColumn), kLastActiveColumn),
                         centred(TableCell::heading(t::kJoinTimeColumn), kJoinColumn)});
    m_table->setCellPainter(
        0, [this](QPainter& p, const QRect& rect, int row, bool) { paintInvitee(p, rect, row); }, 52);
    connect(m_table, &CommonTable::loadMore, &m_loader, &PagedLoaderBase::loadMore);
    connect(&ImageLoader::instance(), &ImageLoader::loaded, m_table->listView()->viewport(),
            qOverload<>(&QWidget::update));
    column->addWidget(m_table, 1);

    connect(&m_loader, &PagedLoaderBase::changed, this, &InviteRecordsDialog::refreshTable);
    if (auto* theme = AppContext::current().find<ThemeProvider>()) // the status colours are the theme's
        connect(theme, &ThemeProvider::changed, this, &InviteRecordsDialog::refreshTable);
    refreshTable();
    m_loader.reload();
}

InviteRecordsDialog* InviteRecordsDialog::open(QWidget* context, QString channelId, QString inviteId) {
    OverlayHost* host = hostFor(context, t::kInviteRecords);
    if (!host)
        return nullptr;
    auto* dialog = new InviteRecordsDialog(std::move(channelId), std::move(inviteId));
    host->openModal(dialog);
    return dialog;
}

QStringList InviteRecordsDialog::rowTexts(const ChannelInviteRecord& record) {
    QStringList texts{record.nickname.value_or(QString())};
    texts << inviteeLines(record);
    texts << (record.isInChannel ? t::kInServer : t::kLeft) << lastActive(record)
          << DateFormatter::getTimelineDate(record.joinTime);
    return texts;
}

void InviteRecordsDialog::refreshTable() {
    QList<TableRow> rows;
    rows.reserve(m_loader.items().size());
    for (const ChannelInviteRecord& record : m_loader.items()) {
        TableCell invitee;
        invitee.fixedWidth = kInviteeColumn;
        invitee.text = record.nickname.value_or(QString());
        TableCell status =
            centred(TableCell::plain(record.isInChannel ? t::kInServer : t::kLeft), kInServerColumn);
        status.maxWidth = 80;
        status.color = record.isInChannel ? kInServerGreen : ThemeHelper::errorColor();
        rows.append(
            {invitee, TableCell(), status, centred(TableCell::plain(lastActive(record)), kLastActiveColumn),
             centred(TableCell::plain(DateFormatter::getTimelineDate(record.joinTime)), kJoinColumn)});
    }
    m_table->setRows(rows);
    const bool loading = m_loader.isFirstLoading() || m_loader.isLoadingMore();
    m_table->setLoadingMore(rows.isEmpty() ? loading : m_loader.hasMore());
}

void InviteRecordsDialog::paintInvitee(QPainter& p, const QRect& rect, int row) const {
    if (row < 0 || row >= m_loader.items().size())
        return;
    const ChannelInviteRecord& record = m_loader.items()[row];
    st::paintUserCell(p, rect, record.headPortrait, record.isOnline, record.nickname.value_or(QString()),
                      inviteeLines(record));
}

} // namespace orvo
