#pragma once

#include "foundation/guard.h"
#include "foundation/list_load.h"
#include "models/cloud_server/processor_node.h"
#include "models/cloud_server/server_cycle.h"
#include "models/cloud_server/server_package.h"
#include "models/cloud_server/server_purchase_form.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;

namespace orvo {

class AppButton;
class AppTextField;
class CloudServerOrderApi;
class CouponSection;
class MonotonicClock;
class NodesApi;
class PackageSelector;
class PackagesApi;
class PurchaseCycleSection;
class PurchaseQuantitySection;
class ServerPackageSection;
struct PaymentQRCode;

// The purchase page of a new server for one game: name, node and hardware package, deployment
// package, billing cycle, quantity with auto-renewal and coupon gathered into one order form,
// priced by the backend whenever a change affects the price, and bought through the payment
// dialog. The page owns every choice and pushes it into its sections after each change; only the
// newest package list and the newest price apply. A list the price needs that comes back empty
// leaves the price at "--" with "购买" disabled.
class SelectPackagePage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString gameId READ gameId CONSTANT)
    Q_PROPERTY(QString gameName READ gameName CONSTANT)
public:
    // `couponClock` (outliving the page) null: the coupon section's own steady clock.
    SelectPackagePage(const QString& gameId, const QString& gameName, std::function<void()> onBack,
                      const MonotonicClock* couponClock = nullptr, QWidget* parent = nullptr);
    ~SelectPackagePage() override;

    QString gameId() const { return m_gameId; }
    QString gameName() const { return m_gameName; }
    const ServerPurchaseForm& form() const { return m_form; }
    const ListLoad<ProcessorNode>& nodes() const { return m_nodes; }
    const ListLoad<ServerPackage>& packages() const { return m_packages; }
    const std::optional<ProcessorNode>& selectedNode() const { return m_selectedNode; }
    int selectedPackageIndex() const { return m_selectedIndex; }
    const QString& priceText() const { return m_price; }
    bool isCalculating() const { return m_calculating; }
    bool isPaying() const { return m_paying; }
    QString _getCycleUnit() const;
    // The bar's price line as plain text.
    QString priceLine() const;

    AppTextField* nameField() const { return m_name; }
    ServerPackageSection* packageSection() const { return m_packageSection; }
    PackageSelector* packageSelector() const { return m_packageSelector; }
    PurchaseCycleSection* cycleSection() const { return m_cycleSection; }
    PurchaseQuantitySection* quantitySection() const { return m_quantitySection; }
    CouponSection* couponSection() const { return m_couponSection; }
    QLabel* agreementLine() const { return m_agreements; }
    AppButton* buyButton() const { return m_buy; }

    void _fetchNodes();
    void _fetchPackages();
    void _updatePrice();
    void _submitForm();
    void selectNode(const ProcessorNode& node);
    void selectPackage(int index);
    void selectCycle(const QString& cycleId);
    void setQuantity(int quantity);
    void setAutoRenew(bool enabled);
    void selectCoupon(const QString& couponId);
    void setPackageType(const QString& packageType);
    void setEggId(const QString& eggId);
    void setIntegrationId(const QString& integrationId);
    void setServerName(const QString& name);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<QList<ProcessorNode>> requestNodes();
    QCoro::Task<QList<ServerPackage>> requestPackages(qint64 nodeId);
    QCoro::Task<> requestPrice(ServerPurchaseForm form);
    static QCoro::Task<std::optional<PaymentQRCode>> createOrder(QPointer<SelectPackagePage> page,
                                                                 QString payType);
    static QCoro::Task<> payFromBalance(QPointer<SelectPackagePage> page, QString orderNo, QString code);
    QCoro::Task<> pay();
    void _loadUserInfo();
    void nodesShown();
    void packagesShown();
    void cyclesLoaded();
    void priceUnavailable();
    void refresh();
    void refreshBar();
    QWidget* buildBar();

    QString m_gameId;
    QString m_gameName;
    std::function<void()> m_onBack;
    std::unique_ptr<NodesApi> m_nodesApi;
    std::unique_ptr<PackagesApi> m_packagesApi;
    std::unique_ptr<CloudServerOrderApi> m_orderApi;
    ServerPurchaseForm m_form;
    ListLoad<ProcessorNode> m_nodes;
    ListLoad<ServerPackage> m_packages;
    std::optional<ProcessorNode> m_selectedNode;
    int m_selectedIndex = 0;
    QString m_price = QStringLiteral("0");
    bool m_calculating = true;
    bool m_priceUnavailable = false;
    Generation m_prices;
    bool m_fetchStarted = false;
    bool m_paying = false;

    AppTextField* m_name;
    ServerPackageSection* m_packageSection;
    PackageSelector* m_packageSelector;
    PurchaseCycleSection* m_cycleSection;
    PurchaseQuantitySection* m_quantitySection;
    CouponSection* m_couponSection;
    QLabel* m_priceLabel = nullptr;
    QLabel* m_agreements = nullptr;
    AppButton* m_buy = nullptr;
};

} // namespace orvo
