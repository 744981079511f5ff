#pragma once

#include "models/user/user_rebate_record.h"
#include "models/user/user_son_user.h"
#include "widgets/table/table_cell.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QWidget>

class QLabel;
class QStackedLayout;

namespace orvo {

class AppButton;
class CommonTable;

// "邀请码": the user's invite code with the total rebate, the invite link to copy, and in two tabs
// the rebate records and the users who registered with the code, 10 a page, loading further pages
// when a table is scrolled to its end.
class InviteCodePageContent : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPageSize = 10;

    explicit InviteCodePageContent(QWidget* parent = nullptr);
    ~InviteCodePageContent() override;

    // The link copied by "复制邀请链接": web host + "/login?code=" + the code (encoded).
    static QString inviteUrl(const QString& webHost, const QString& code);
    static QString useTypeLabel(const QString& useType);
    static TableRow rebateRow(const UserRebateRecord& record);
    static TableRow sonUserRow(const UserSonUser& user);

    QString rebate() const { return m_rebate; }
    QString inviteCode() const { return m_inviteCode; }
    int selectedTab() const { return m_selectedTab; }
    void selectTab(int tab);
    const QList<UserRebateRecord>& rebateRecords() const { return m_rebateRecords; }
    const QList<UserSonUser>& sonUsers() const { return m_sonUsers; }
    int rebatePage() const { return m_rebatePage; }
    int sonUserPage() const { return m_sonUserPage; }
    bool isRebateLoading() const { return m_rebateLoading; }
    CommonTable* rebateTable() const { return m_rebateTable; }
    CommonTable* sonUserTable() const { return m_sonTable; }
    QLabel* listTitle() const { return m_listTitle; }

    void copyInviteUrl();
    void onTableReachBottom();
    void onSonUserTableReachBottom();

private:
    QCoro::Task<> fetchInviteInfo();
    QCoro::Task<> fetchRebateList(bool append);
    QCoro::Task<> fetchSonUserList(bool append);
    void refreshRebateTable();
    void refreshSonTable();

    QString m_rebate;
    QString m_inviteCode;
    int m_selectedTab = 0;
    QList<UserRebateRecord> m_rebateRecords;
    int m_rebatePage = 1;
    bool m_rebateLoading = false;
    bool m_hasMoreRebates = true;
    QList<UserSonUser> m_sonUsers;
    int m_sonUserPage = 1;
    bool m_sonLoading = false;
    bool m_hasMoreSons = true;

    QLabel* m_rebateValue = nullptr;
    QLabel* m_codeValue = nullptr;
    QLabel* m_listTitle = nullptr;
    QList<AppButton*> m_tabs;
    QStackedLayout* m_tables = nullptr;
    CommonTable* m_rebateTable = nullptr;
    CommonTable* m_sonTable = nullptr;
};

} // namespace orvo
