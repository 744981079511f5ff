#pragma once

#include "api/sys/sys_cdk_api.h"
#include "models/sys/sys_cdk_record.h"
#include "utils/paged_loader.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

namespace orvo {

class ApiService;
class AppButton;
class AppTextField;
class CommonTable;

// "CDK兑换", the content of the redeem dialog: a code input with "兑换" above the codes redeemed
// so far, 10 a page, the next page when the table is scrolled to its end. A redeemed code asks
// whether to go to the hosted servers; "确定" reloads them (not awaited), goes to "/cloud-server"
// and closes the redeem dialog that holds the page.
class CDKPage : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 kPageSize = 10;
    // Reloads the user's hosted servers; `context` finds the store.
    using RefreshServers = std::function<QCoro::Task<>(QWidget* context)>;

    explicit CDKPage(QWidget* parent = nullptr);
    CDKPage(ApiService& api, RefreshServers refreshServers, QWidget* parent = nullptr);
    ~CDKPage() override;

    AppTextField* codeInput() const { return m_input; }
    AppButton* redeemButton() const { return m_redeem; }
    CommonTable* table() const { return m_table; }
    PagedLoader<SysCdkRecord>& loader() const { return *m_loader; }
    const QList<SysCdkRecord>& records() const { return m_loader->items(); }
    bool isExchanging() const { return m_exchanging; }

    // Redeems the code in the input (without its outer blanks); a blank code does nothing.
    void handleExchange();

    // The texts of the table: the item's name ("云服务器" for "cloud_server", others as
    // received) and the time ("--" when absent, the raw text when it is not a valid time).
    static QString itemText(const QString& item);
    static QString timeText(const std::optional<QString>& updateTime);

private:
    static QCoro::Task<> exchange(QPointer<CDKPage> page, QString code);
    void askGoToServers();
    void goToServers();
    void setExchanging(bool exchanging);
    void refreshTable();

    SysCdkApi m_api;
    RefreshServers m_refreshServers;
    PagedLoader<SysCdkRecord>* m_loader;
    AppTextField* m_input;
    AppButton* m_redeem;
    CommonTable* m_table;
    bool m_exchanging = false;
};

} // namespace orvo
