#include "pages/cloud_server/select_package_page.h"

#include "api/cloud_server/cloud_server_order_api.h"
#include "api/cloud_server/nodes_api.h"
#include "api/cloud_server/packages_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/navigator.h"
#include "foundation/session.h"
#include "pages/cloud_server/server_list/server_list.h"
#include "pages/cloud_server/texts.h"
#include "services/api_service.h"
#include "services/user/user_service.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/cloud_server/ordering/coupon_section.h"
#include "widgets/cloud_server/ordering/input_section.h"
#include "widgets/cloud_server/ordering/ordering_colors.h"
#include "widgets/cloud_server/ordering/purchase_cycle_section.h"
#include "widgets/cloud_server/ordering/purchase_quantity_section.h"
#include "widgets/cloud_server/ordering/server_package_section.h"
#include "widgets/cloud_server/package_selector/package_selector.h"
#include "widgets/cloud_server/package_selector/server_type.h"
#include "widgets/dialogs/html_content_dialog.h"
#include "widgets/dialogs/payment_dialog_opener.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/icon_glyph.h"
#include "widgets/form/theme_watch.h"
#include "widgets/scroll_column.h"

#include <QBoxLayout>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTextDocumentFragment>
#include <stdexcept>

namespace orvo {

namespace t = cloud_server_page_texts;

namespace {

const QString kNodesAction = QStringLiteral("获取处理器节点失败");
const QString kPackagesAction = QStringLiteral("获取套餐数据失败");
const QString kPriceAction = QStringLiteral("获取价格失败");
const QString kPayAction = QStringLiteral("购买云服务器");

// The bottom bar: the card colour over the page's lower edge.
class BottomBar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), ThemeHelper::cardColor());
    }
};

QString colored(const QString& text, const QColor& color, bool bold = false) {
    return QStringLiteral("<span style=\"color:%1;%2\">%3</span>")
        .arg(color.name(), bold ? QStringLiteral("font-weight:bold;") : QString(), text.toHtmlEscaped());
}

QString agreementLink(const QString& key, const QString& title) {
    return QStringLiteral("<a href=\"%1\" style=\"color:%2;text-decoration:none;\">%3</a>")
        .arg(key, ThemeHelper::primaryColor().name(), title.toHtmlEscaped());
}

} // namespace

SelectPackagePage::SelectPackagePage(const QString& gameId, const QString& gameName,
                                     std::function<void()> onBack, const MonotonicClock* couponClock,
                                     QWidget* parent)
    : QWidget(parent), m_gameId(gameId), m_gameName(gameName), m_onBack(std::move(onBack)),
      m_nodesApi(std::make_unique<NodesApi>(AppContext::current().get<ApiService>())),
      m_packagesApi(std::make_unique<PackagesApi>(AppContext::current().get<ApiService>())),
      m_orderApi(std::make_unique<CloudServerOrderApi>(AppContext::current().get<ApiService>())) {
    setObjectName(QStringLiteral("SelectPackagePage"));
    m_form.nestId = gameId;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QWidget(this);
    header->setFixedHeight(50);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 0, 16, 0);
    headerRow->setSpacing(12);
    auto* back = new IconGlyph(cloudServerIcon(QStringLiteral("arrow_back")), 24, &ThemeHelper::textColor,
                               header, [this] {
                                   if (m_onBack)
                                       m_onBack();
                               });
    back->setObjectName(QStringLiteral("backButton"));
    headerRow->addWidget(back);
    auto* title = new ThemedLabel(
        t::kPurchaseTitle + gameName, [] { return ThemeHelper::textColor(); }, 18, header, QFont::Bold);
    title->setObjectName(QStringLiteral("pageTitle"));
    title->setTextFormat(Qt::PlainText);
    headerRow->addWidget(title, 1);
    column->addWidget(header);
    auto* divider = new QWidget(this);
    divider->setFixedHeight(1);
    divider->setAutoFillBackground(true);
    const auto paintDivider = [divider] {
        QPalette pal = divider->palette();
        pal.setColor(QPalette::Window, ThemeHelper::dividerColor());
        divider->setPalette(pal);
    };
    paintDivider();
    followTheme(divider, paintDivider);
    column->addWidget(divider);

    auto* body = new QGridLayout;
    body->setContentsMargins(0, 0, 0, 0);
    column->addLayout(body, 1);
    const ScrollColumn scroll = makeScrollColumn(this);
    scroll.column->setContentsMargins(16, 16, 16, 80);
    body->addWidget(scroll.area, 0, 0);

    auto* nameSection = new QWidget(scroll.content);
    m_name = new AppTextField(nameSection);
    m_name->setHintText(t::kServerNameHint);
    makeInputSection(nameSection, t::kServerNameLabel)->addWidget(m_name);
    connect(m_name, &AppTextField::changed, this, &SelectPackagePage::setServerName);
    scroll.column->addWidget(nameSection);

    m_packageSection = new ServerPackageSection(scroll.content);
    connect(m_packageSection, &ServerPackageSection::nodeSelected, this, &SelectPackagePage::selectNode);
    connect(m_packageSection, &ServerPackageSection::packageSelected, this,
            &SelectPackagePage::selectPackage);
    connect(m_packageSection, &ServerPackageSection::retryNodes, this, &SelectPackagePage::_fetchNodes);
    connect(m_packageSection, &ServerPackageSection::retryPackages, this, &SelectPackagePage::_fetchPackages);
    scroll.column->addWidget(m_packageSection);

    auto* deployment = new QWidget(scroll.content);
    m_packageSelector =
        new PackageSelector({ServerType{QStringLiteral("egg"), QStringLiteral("官方部署包")},
                             ServerType{QStringLiteral("integration"), QStringLiteral("整合包")}},
                            deployment);
    makeInputSection(deployment, t::kDeploymentLabel)->addWidget(m_packageSelector);
    connect(m_packageSelector, &PackageSelector::packageTypeChanged, this,
            &SelectPackagePage::setPackageType);
    connect(m_packageSelector, &PackageSelector::eggSelected, this, &SelectPackagePage::setEggId);
    connect(m_packageSelector, &PackageSelector::integrationSelected, this,
            &SelectPackagePage::setIntegrationId);
    scroll.column->addWidget(deployment);

    m_cycleSection = new PurchaseCycleSection(scroll.content);
    connect(m_cycleSection, &PurchaseCycleSection::cycleSelected, this, &SelectPackagePage::selectCycle);
    connect(m_cycleSection, &PurchaseCycleSection::cyclesLoaded, this, &SelectPackagePage::cyclesLoaded);
    scroll.column->addWidget(m_cycleSection);

    m_quantitySection = new PurchaseQuantitySection(scroll.content);
    connect(m_quantitySection, &PurchaseQuantitySection::quantityChanged, this,
            &SelectPackagePage::setQuantity);
    connect(m_quantitySection, &PurchaseQuantitySection::autoRenewChanged, this,
            &SelectPackagePage::setAutoRenew);
    scroll.column->addWidget(m_quantitySection);

    m_couponSection = new CouponSection(couponClock, scroll.content);
    connect(m_couponSection, &CouponSection::couponSelected, this, &SelectPackagePage::selectCoupon);
    scroll.column->addWidget(m_couponSection);
    scroll.column->addStretch();

    QWidget* bar = buildBar();
    body->addWidget(bar, 0, 0, Qt::AlignBottom);
    bar->raise();

    _loadUserInfo();
    refresh();
}

SelectPackagePage::~SelectPackagePage() = default;

QWidget* SelectPackagePage::buildBar() {
    auto* bar = new BottomBar(this);
    auto* shadow = new QGraphicsDropShadowEffect(bar);
    shadow->setOffset(0, -2);
    shadow->setBlurRadius(10);
    shadow->setColor(QColor(0, 0, 0, 26));
    bar->setGraphicsEffect(shadow);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 16, 16, 16);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(4);
    m_priceLabel = new QLabel(bar);
    m_priceLabel->setObjectName(QStringLiteral("priceLine"));
    m_priceLabel->setTextFormat(Qt::RichText);
    QFont priceFont = m_priceLabel->font();
    priceFont.setPixelSize(16);
    m_priceLabel->setFont(priceFont);
    lines->addWidget(m_priceLabel);
    m_agreements = new QLabel(bar);
    m_agreements->setObjectName(QStringLiteral("agreementLine"));
    m_agreements->setTextFormat(Qt::RichText);
    m_agreements->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    m_agreements->setOpenExternalLinks(false);
    QFont small = m_agreements->font();
    small.setPixelSize(12);
    m_agreements->setFont(small);
    connect(m_agreements, &QLabel::linkActivated, this,
            [this](const QString& key) { fireAndForget(HtmlContentDialog::show(this, key), key); });
    lines->addWidget(m_agreements);
    row->addLayout(lines, 1);
    m_buy = new AppButton(t::kBuy, bar);
    m_buy->setObjectName(QStringLiteral("buyButton"));
    m_buy->setOnPressed([this] { _submitForm(); });
    row->addWidget(m_buy, 0, Qt::AlignVCenter);
    followTheme(bar, [this] { refreshBar(); });
    return bar;
}

void SelectPackagePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_fetchStarted)
        return;
    m_fetchStarted = true;
    _fetchNodes();
}

void SelectPackagePage::_loadUserInfo() {
    // The session's record is in memory (or in the stored "user_info"), so the default name is
    // there before anything can be typed.
    const std::optional<User> user = UserService::instance().getCurrentUser();
    if (!user)
        return;
    const QString name = t::kDefaultServerName.arg(user->nickname);
    m_form = m_form.copyWith({.serverName = name});
    m_name->setText(name);
}

// ---- Lists ---------------------------------------------------------------------------------

QCoro::Task<QList<ProcessorNode>> SelectPackagePage::requestNodes() {
    QCoro::Task<QList<ProcessorNode>> call = m_nodesApi->getNodes(false);
    co_return co_await std::move(call);
}

QCoro::Task<QList<ServerPackage>> SelectPackagePage::requestPackages(qint64 nodeId) {
    QCoro::Task<QList<ServerPackage>> call = m_packagesApi->getPackages(m_gameId, nodeId);
    co_return co_await std::move(call);
}

void SelectPackagePage::_fetchNodes() {
    fireAndForget(m_nodes.run(this, requestNodes(), kNodesAction, &SelectPackagePage::nodesShown),
                  kNodesAction);
}

void SelectPackagePage::nodesShown() {
    const std::optional<QString> error =
        m_nodes.hasFailed() ? std::optional<QString>(t::kNodesLoadFailed + m_nodes.errorText())
                            : std::nullopt;
    m_packageSection->setNodes(m_nodes.items(), m_nodes.isLoading(), error);
    if (m_nodes.isLoading() || m_nodes.hasFailed())
        return;
    if (m_nodes.items().isEmpty()) {
        // No node, so no package and no price will come: say so instead of calculating forever.
        m_packageSection->setPackages({}, false, std::nullopt);
        priceUnavailable();
        return;
    }
    m_selectedNode = m_nodes.items().first();
    m_packageSection->setSelectedNode(m_selectedNode);
    _fetchPackages();
}

void SelectPackagePage::_fetchPackages() {
    if (!m_selectedNode)
        return;
    fireAndForget(m_packages.run(this, requestPackages(m_selectedNode->id), kPackagesAction,
                                 &SelectPackagePage::packagesShown),
                  kPackagesAction);
}

void SelectPackagePage::packagesShown() {
    const std::optional<QString> error =
        m_packages.hasFailed() ? std::optional<QString>(t::kPackagesLoadFailed + m_packages.errorText())
                               : std::nullopt;
    if (!m_packages.isLoading() && !m_packages.hasFailed()) {
        if (m_packages.items().isEmpty()) {
            // The former package is not on this node: nothing can be bought until another is chosen.
            m_form = m_form.copyWith({.serverPackageId = QString()});
            m_selectedIndex = 0;
            m_packageSection->setSelectedPackageIndex(0);
            m_packageSection->setPackages({}, false, std::nullopt);
            priceUnavailable();
            return;
        }
        m_selectedIndex = 0;
        m_packageSection->setSelectedPackageIndex(0);
        m_packageSection->setPackages(m_packages.items(), false, std::nullopt);
        m_form = m_form.copyWith({.serverPackageId = m_packages.items().first().id});
        _updatePrice();
        refresh();
        return;
    }
    m_packageSection->setPackages(m_packages.items(), m_packages.isLoading(), error);
}

void SelectPackagePage::cyclesLoaded() {
    if (m_cycleSection->cycleList().isEmpty())
        priceUnavailable();
}

// ---- Price ---------------------------------------------------------------------------------

void SelectPackagePage::priceUnavailable() {
    m_prices.invalidate(); // an answer still on its way priced another form
    m_price = t::kNoPrice;
    m_calculating = false;
    m_priceUnavailable = true;
    refresh();
}

void SelectPackagePage::_updatePrice() {
    if (m_form.serverPackageId.isEmpty() || m_form.serverCycleId.isEmpty())
        return;
    fireAndForget(requestPrice(m_form), kPriceAction);
}

QCoro::Task<> SelectPackagePage::requestPrice(ServerPurchaseForm form) {
    Guard<SelectPackagePage> guard(this, m_prices);
    m_calculating = true;
    m_priceUnavailable = false;
    refreshBar();
    QString price = QStringLiteral("0");
    try {
        QCoro::Task<Json> call = m_orderApi->getPrice(std::move(form));
        const Json answer = co_await std::move(call);
        if (!guard)
            co_return;
        if (answer.is_string())
            price = toQString(answer);
        else
            diag(kPriceAction + QStringLiteral(": the price should be a text but is ") +
                 QString::fromUtf8(answer.type_name()));
    } catch (const SessionEnded&) {
        throw;
    } catch (const std::exception& e) {
        if (!guard)
            co_return;
        diag(kPriceAction + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
    m_price = price;
    m_calculating = false;
    refreshBar();
}

// ---- Changes -------------------------------------------------------------------------------

void SelectPackagePage::setServerName(const QString& name) {
    m_form = m_form.copyWith({.serverName = name});
}

void SelectPackagePage::selectNode(const ProcessorNode& node) {
    m_selectedNode = node;
    m_packageSection->setSelectedNode(node);
    _fetchPackages();
    refresh();
}

void SelectPackagePage::selectPackage(int index) {
    if (index < 0 || index >= m_packages.items().size())
        return;
    m_selectedIndex = index;
    m_packageSection->setSelectedPackageIndex(index);
    m_form = m_form.copyWith({.serverPackageId = m_packages.items()[index].id});
    _updatePrice();
    refresh();
}

void SelectPackagePage::setPackageType(const QString& packageType) {
    m_form = m_form.copyWith({.packageType = packageType});
    refresh();
}

void SelectPackagePage::setEggId(const QString& eggId) {
    m_form = m_form.copyWith({.eggId = eggId});
    refresh();
}

void SelectPackagePage::setIntegrationId(const QString& integrationId) {
    m_form = m_form.copyWith({.integrationId = integrationId});
    refresh();
}

void SelectPackagePage::selectCycle(const QString& cycleId) {
    const QList<ServerCycle>& cycles = m_cycleSection->cycleList();
    if (cycles.isEmpty())
        return;
    auto it =
        std::find_if(cycles.begin(), cycles.end(), [&](const ServerCycle& c) { return c.id == cycleId; });
    const ServerCycle& cycle = it == cycles.end() ? cycles.first() : *it;
    if (cycle.unit == t::kForever)
        m_form = m_form.copyWith({.autoRenew = 0, .buyNum = 1, .serverCycleId = cycleId});
    else
        m_form = m_form.copyWith({.serverCycleId = cycleId});
    _updatePrice();
    refresh();
}

void SelectPackagePage::setQuantity(int quantity) {
    m_form = m_form.copyWith({.buyNum = quantity});
    _updatePrice();
    refresh();
}

void SelectPackagePage::setAutoRenew(bool enabled) {
    m_form = m_form.copyWith({.autoRenew = enabled ? 1 : 0});
    refresh();
}

void SelectPackagePage::selectCoupon(const QString& couponId) {
    m_form = m_form.copyWith({.userCouponId = couponId});
    _updatePrice();
    refresh();
}

QString SelectPackagePage::_getCycleUnit() const {
    const QList<ServerCycle>& cycles = m_cycleSection->cycleList();
    if (m_form.serverCycleId.isEmpty() || cycles.isEmpty())
        return t::kMonth;
    for (const ServerCycle& c : cycles)
        if (c.id == m_form.serverCycleId)
            return c.unit;
    return cycles.first().unit;
}

// ---- View ----------------------------------------------------------------------------------

void SelectPackagePage::refresh() {
    m_packageSelector->setGameId(m_gameId);
    m_packageSelector->setPackageType(m_form.packageType);
    m_packageSelector->setEggId(m_form.eggId.value_or(QString()));
    m_packageSelector->setIntegrationId(m_form.integrationId.value_or(QString()));
    m_cycleSection->setSelectedCycleId(m_form.serverCycleId);
    const QString unit = _getCycleUnit();
    m_quantitySection->setVisible(unit != t::kForever);
    m_quantitySection->setQuantity(int(m_form.buyNum));
    m_quantitySection->setAutoRenewEnabled(m_form.autoRenew == 1);
    m_quantitySection->setCycleUnit(unit);
    m_couponSection->setSelectedCouponId(m_form.userCouponId.value_or(QString()));
    refreshBar();
}

QString SelectPackagePage::priceLine() const {
    return QTextDocumentFragment::fromHtml(m_priceLabel->text()).toPlainText();
}

void SelectPackagePage::refreshBar() {
    const QColor text = ThemeHelper::textColor();
    if (m_calculating) {
        m_priceLabel->setText(colored(t::kCalculatingPrice, text));
    } else {
        const QString amount = m_priceUnavailable ? m_price : t::kYuanSign + m_price;
        m_priceLabel->setText(colored(t::kPriceLabel, text) + colored(amount, ordering_colors::kPrice, true) +
                              colored(QStringLiteral(" / ") + _getCycleUnit(), text));
    }
    const QColor secondary = ThemeHelper::secondaryTextColor();
    m_agreements->setText(colored(t::kAgreePrefix, secondary) +
                          agreementLink(QStringLiteral("cloudserver_agreement"), t::kServiceAgreement) +
                          colored(t::kAgreeAnd, secondary) +
                          agreementLink(QStringLiteral("cloudserver_feerules"), t::kFeeRules) +
                          colored(t::kAgreeWith, secondary) +
                          agreementLink(QStringLiteral("cloudserver_delete"), t::kDeletePolicy));
    m_buy->setEnabled(!m_calculating && !m_priceUnavailable);
}

// ---- Buying --------------------------------------------------------------------------------

void SelectPackagePage::_submitForm() {
    if (m_paying || m_calculating || m_priceUnavailable)
        return;
    fireAndForget(pay(), kPayAction);
}

QCoro::Task<std::optional<PaymentQRCode>> SelectPackagePage::createOrder(QPointer<SelectPackagePage> page,
                                                                         QString payType) {
    if (!page)
        throw std::runtime_error("the purchase page is closed");
    const ServerPurchaseForm form = page->m_form.copyWith({.payType = payType});
    QCoro::Task<PaymentQRCode> call = page->m_orderApi->createOrder(form);
    PaymentQRCode code = co_await std::move(call);
    co_return code;
}

QCoro::Task<> SelectPackagePage::payFromBalance(QPointer<SelectPackagePage> page, QString orderNo,
                                                QString code) {
    if (!page)
        throw std::runtime_error("the purchase page is closed");
    QCoro::Task<> call = page->m_orderApi->balancePay(std::move(orderNo), std::move(code));
    co_await std::move(call);
}

QCoro::Task<> SelectPackagePage::pay() {
    const FlagScope<SelectPackagePage> paying(this, &SelectPackagePage::m_paying);
    // A payment concluded after a sign-out (or in the next sign-in) changes nothing of the next one.
    const auto session =
        std::make_shared<SessionGuard<SelectPackagePage>>(this, AppContext::current().session());
    const QPointer<SelectPackagePage> self(this);
    const QrProvider qrProvider = [self](QString payType) { return createOrder(self, std::move(payType)); };
    const BalancePay balancePay = [self](QString orderNo, QString code) {
        return payFromBalance(self, std::move(orderNo), std::move(code));
    };
    const std::function<void()> onSuccess = [session, self] {
        if (!*session)
            return;
        fireAndForget(ServerList::refreshServerList(self.data()), QStringLiteral("刷新服务器列表"));
        if (auto* navigator = AppContext::current().find<Navigator>(); navigator && navigator->hasScreen())
            navigator->go(QStringLiteral("/cloud-server"));
    };
    QCoro::Task<> dialog =
        PaymentDialogOpener::instance().show(this, m_price, balancePay, onSuccess, qrProvider);
    co_await std::move(dialog);
}

} // namespace orvo
