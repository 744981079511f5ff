#include "pages/settings/invite_code/invite_code_page.h"

#include "api/user/user_api.h"
#include "api/user/user_rebate_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/iso_time.h"
#include "foundation/json.h"
#include "pages/settings/invite_code/texts.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "utils/date_formatter.h"
#include "widgets/form/app_button.h"
#include "widgets/settings/settings_parts.h"
#include "widgets/table/common_table.h"
#include "widgets/toast_manager.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedLayout>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace orvo {

namespace t = invite_texts;

namespace {

TableCell nicknameCell(const QString& headPortrait, const QString& nickname, const QString& code) {
    TableCell cell = TableCell::plain(nickname, 3);
    cell.secondaryText = code;
    cell.imageSource = headPortrait;
    cell.imageSize = 32;
    return cell;
}

QString money(double amount) {
    return QStringLiteral("¥") + QString::number(amount, 'f', 2);
}

// A time that does not read shows as an empty cell: one such row must not leave the table unbuilt.
QString timeCellText(const QString& isoText) {
    try {
        return DateFormatter::formatYMD_HMS(isoText);
    } catch (const IsoTimeError&) {
        return {};
    }
}

} // namespace

InviteCodePageContent::InviteCodePageContent(QWidget* parent)
    : QWidget(parent), m_rebate(t::kPlaceholder), m_inviteCode(t::kPlaceholder) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    column->addWidget(settingsTitle(t::kTitle, this));

    auto* summary = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(settingsText(t::kRebateLabel, 14, true, this));
    m_rebateValue = settingsText(m_rebate, 28, false, this, true);
    left->addWidget(m_rebateValue);
    summary->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(settingsText(t::kCodeLabel, 14, true, this));
    auto* codeRow = new QHBoxLayout;
    m_codeValue = settingsText(m_inviteCode, 28, false, this, true);
    m_codeValue->setTextInteractionFlags(Qt::TextSelectableByMouse);
    codeRow->addWidget(m_codeValue);
    codeRow->addSpacing(12);
    auto* copy = new AppButton(t::kCopyLink, this);
    copy->setButtonHeight(36);
    copy->setOnPressed([this] { copyInviteUrl(); });
    codeRow->addWidget(copy);
    codeRow->addStretch(1);
    right->addLayout(codeRow);
    summary->addLayout(right, 1);
    column->addLayout(summary);

    auto* listRow = new QHBoxLayout;
    m_listTitle = settingsText(t::kRebateTab, 18, false, this, true);
    listRow->addWidget(m_listTitle, 1);
    const QStringList tabLabels{t::kRebateTab, t::kSonTab};
    for (int i = 0; i < 2; ++i) {
        auto* tab = new AppButton(tabLabels[i], this);
        tab->setButtonHeight(32);
        tab->setOnPressed([this, i] { selectTab(i); });
        listRow->addWidget(tab);
        m_tabs.append(tab);
    }
    column->addLayout(listRow);

    m_tables = new QStackedLayout;
    m_rebateTable = new CommonTable(this);
    m_rebateTable->setListHeight(310);
    m_rebateTable->setHeaders({TableCell::heading(t::kNickname, 3), TableCell::heading(t::kRebateAmount, 1),
                               TableCell::heading(t::kRebateRatio, 1), TableCell::heading(t::kUseType, 1),
                               TableCell::heading(t::kRebateTime, 2)});
    connect(m_rebateTable, &CommonTable::loadMore, this, &InviteCodePageContent::onTableReachBottom);
    m_sonTable = new CommonTable(this);
    m_sonTable->setListHeight(310);
    m_sonTable->setHeaders({TableCell::heading(t::kNickname, 3), TableCell::heading(t::kTotalRebate, 2),
                            TableCell::heading(t::kRegisterTime, 2)});
    connect(m_sonTable, &CommonTable::loadMore, this, &InviteCodePageContent::onSonUserTableReachBottom);
    m_tables->addWidget(m_rebateTable);
    m_tables->addWidget(m_sonTable);
    column->addLayout(m_tables);
    column->addStretch(1);
    selectTab(0);
    refreshRebateTable();
    refreshSonTable();

    fireAndForget(fetchInviteInfo(), QStringLiteral("邀请信息"));
    fireAndForget(fetchRebateList(false), QStringLiteral("返利记录"));
    fireAndForget(fetchSonUserList(false), QStringLiteral("下级用户"));
}

InviteCodePageContent::~InviteCodePageContent() = default;

QString InviteCodePageContent::inviteUrl(const QString& webHost, const QString& code) {
    QString host = webHost;
    while (host.endsWith(u'/'))
        host.chop(1);
    return host + QStringLiteral("/login?code=") + QString::fromUtf8(QUrl::toPercentEncoding(code));
}

QString InviteCodePageContent::useTypeLabel(const QString& useType) {
    static const QHash<QString, QString> labels{
        {QStringLiteral("balance"), QStringLiteral("余额充值")},
        {QStringLiteral("server"), QStringLiteral("购买服务器")},
        {QStringLiteral("server_up"), QStringLiteral("服务器升级")},
        {QStringLiteral("server_renew"), QStringLiteral("服务器续费")}};
    return labels.value(useType, useType);
}

TableRow InviteCodePageContent::rebateRow(const UserRebateRecord& r) {
    return {nicknameCell(r.headPortrait, r.nickname, r.nicknameCode),
            TableCell::plain(money(r.rebateAmount), 1),
            TableCell::plain(QString::number(r.inviteRatio * 100, 'f', 0) + u'%', 1),
            TableCell::plain(useTypeLabel(r.useType), 1), TableCell::plain(timeCellText(r.createTime), 2)};
}

TableRow InviteCodePageContent::sonUserRow(const UserSonUser& u) {
    return {nicknameCell(u.headPortrait, u.nickname, u.nicknameCode),
            TableCell::plain(money(u.totalRebate), 2), TableCell::plain(timeCellText(u.createTime), 2)};
}

void InviteCodePageContent::selectTab(int tab) {
    m_selectedTab = tab == 1 ? 1 : 0;
    m_listTitle->setText(m_selectedTab == 0 ? t::kRebateTab : t::kSonTab);
    m_tables->setCurrentIndex(m_selectedTab);
    for (int i = 0; i < m_tabs.size(); ++i) {
        const bool on = i == m_selectedTab;
        m_tabs[i]->setBackgroundColor(on ? std::optional<QColor>(ThemeHelper::primaryColor()) : std::nullopt);
        m_tabs[i]->setTextColor(on ? std::optional<QColor>(QColor(Qt::white)) : ThemeHelper::textColor());
    }
}

void InviteCodePageContent::copyInviteUrl() {
    const QString url = inviteUrl(AppContext::current().config().webHost, m_inviteCode);
    QGuiApplication::clipboard()->setText(url);
    ToastManager::showSuccess(t::kCopied);
}

QCoro::Task<> InviteCodePageContent::fetchInviteInfo() {
    QPointer<InviteCodePageContent> self = this;
    UserApi api(ApiService::instance());
    Json info;
    try {
        info = co_await api.getInviteInfo();
    } catch (const std::exception&) {
        co_return; // "--" stays; the API client has shown its toast
    }
    if (!self)
        co_return;
    m_inviteCode = readString(info, "inviteCode", QString());
    m_rebate = readString(info, "rebate", QStringLiteral("0.00"));
    m_codeValue->setText(m_inviteCode);
    m_rebateValue->setText(m_rebate);
}

QCoro::Task<> InviteCodePageContent::fetchRebateList(bool append) {
    QPointer<InviteCodePageContent> self = this;
    m_rebateLoading = true;
    refreshRebateTable();
    UserRebateApi api(ApiService::instance());
    PaginationParams paging;
    paging.currentPage = m_rebatePage;
    paging.pageSize = kPageSize;
    try {
        PaginationResult<UserRebateRecord> page = co_await api.getRebatePage(paging);
        if (!self)
            co_return;
        if (append)
            m_rebateRecords.append(page.list);
        else
            m_rebateRecords = page.list;
        m_hasMoreRebates = page.isNested;
    } catch (const std::exception&) {
        if (!self)
            co_return;
    }
    m_rebateLoading = false;
    refreshRebateTable();
}

QCoro::Task<> InviteCodePageContent::fetchSonUserList(bool append) {
    QPointer<InviteCodePageContent> self = this;
    m_sonLoading = true;
    refreshSonTable();
    UserApi api(ApiService::instance());
    PaginationParams paging;
    paging.currentPage = m_sonUserPage;
    paging.pageSize = kPageSize;
    try {
        PaginationResult<UserSonUser> page = co_await api.getSonUsers(paging);
        if (!self)
            co_return;
        if (append)
            m_sonUsers.append(page.list);
        else
            m_sonUsers = page.list;
        m_hasMoreSons = page.isNested;
    } catch (const std::exception&) {
        if (!self)
            co_return;
    }
    m_sonLoading = false;
    refreshSonTable();
}

void InviteCodePageContent::refreshRebateTable() {
    QList<TableRow> rows;
    for (const UserRebateRecord& r : std::as_const(m_rebateRecords))
        rows.append(rebateRow(r));
    m_rebateTable->setRows(rows);
    m_rebateTable->setEmptyText(m_rebateLoading ? t::kLoading : t::kNoData);
    m_rebateTable->setLoadingMore(m_rebateLoading && !m_rebateRecords.isEmpty());
}

void InviteCodePageContent::refreshSonTable() {
    QList<TableRow> rows;
    for (const UserSonUser& u : std::as_const(m_sonUsers))
        rows.append(sonUserRow(u));
    m_sonTable->setRows(rows);
    m_sonTable->setEmptyText(m_sonLoading ? t::kLoading : t::kNoData);
    m_sonTable->setLoadingMore(m_sonLoading && !m_sonUsers.isEmpty());
}

void InviteCodePageContent::onTableReachBottom() {
    if (m_rebateLoading || !m_hasMoreRebates)
        return;
    ++m_rebatePage;
    fireAndForget(fetchRebateList(true), QStringLiteral("返利记录"));
}

void InviteCodePageContent::onSonUserTableReachBottom() {
    if (m_sonLoading || !m_hasMoreSons)
        return;
    ++m_sonUserPage;
    fireAndForget(fetchSonUserList(true), QStringLiteral("下级用户"));
}

} // namespace orvo
