#include "pages/store/store_page.h"

#include "api/user/user_property_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/navigator.h"
#include "foundation/router/router.h"
#include "pages/store/recharge_options_widget.h"
#include "pages/store/store_parts.h"
#include "pages/store/texts.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "utils/string_formatter.h"
#include "widgets/dialogs/payment_dialog.h"
#include "widgets/dialogs/store_close_button.h"
#include "widgets/dialogs/store_dialogs.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/dialogs/wallet_resources.h"
#include "widgets/form/theme_watch.h"
#include "widgets/popup/custom_tooltip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantMap>

namespace orvo {

namespace t = store_texts;

StorePage::StorePage(QVariant extra, QWidget* parent)
    : QWidget(parent), m_extra(std::move(extra)), m_balance(t::kPlaceholder) {
    registerWalletResources();
    m_background = QPixmap(QStringLiteral(":/assets/images/app/store_bg.png"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Top row: the logo 44 from the left and 34 from the top, the close button 32 from the top
    // and the right.
    auto* top = new QHBoxLayout;
    top->setContentsMargins(44, 32, 32, 0);
    auto* logo = new QLabel(this);
    const QPixmap logoPixmap(QStringLiteral(":/assets/images/app/store_logo.png"));
    logo->setPixmap(logoPixmap.isNull() ? QPixmap()
                                        : logoPixmap.scaledToHeight(28 * 2, Qt::SmoothTransformation));
    logo->setScaledContents(true);
    if (!logoPixmap.isNull())
        logo->setFixedSize(logoPixmap.width() * 28 / std::max(1, logoPixmap.height()), 28);
    top->addWidget(logo, 0, Qt::AlignLeft | Qt::AlignTop);
    top->addStretch(1);
    top->addWidget(new StoreCloseButton([this] { leave(); }, this), 0, Qt::AlignTop);
    column->addLayout(top);
    column->addSpacing(16);

    auto* card = new store::BalanceCard(this);
    m_balanceLabel = card->balanceLabel();
    m_balanceLabel->setText(balanceLabelText());
    connect(card, &store::BalanceCard::rechargeRequested, this, &StorePage::openRecharge);
    connect(card, &store::BalanceCard::consumeRecordsRequested, this, &StorePage::openConsumeRecords);
    connect(card, &store::BalanceCard::cdkRequested, this, &StorePage::openCdk);
    auto* cardRow = new QHBoxLayout;
    cardRow->setContentsMargins(16, 0, 16, 0);
    cardRow->addStretch(1);
    cardRow->addWidget(card);
    cardRow->addStretch(1);
    column->addLayout(cardRow);

    column->addStretch(1);
    column->addWidget(new store::StoreContent(this), 0, Qt::AlignHCenter);
    column->addStretch(2);

    refreshBalance();
}

std::optional<StorePage::CloseTarget> StorePage::closeTargetOf(const QVariant& extra) {
    if (extra.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = extra.toMap();
    const QVariant from = map.value(QStringLiteral("from"));
    if (from.typeId() != QMetaType::QString)
        return std::nullopt;
    return CloseTarget{from.toString(), map.value(QStringLiteral("fromExtra"))};
}

QString StorePage::balanceLabelText() const {
    return StringFormatter::formatAmount(m_balance == t::kPlaceholder ? QString() : m_balance);
}

void StorePage::leave() {
    if (!AppContext::hasCurrent())
        return;
    if (const std::optional<CloseTarget> target = closeTargetOf(m_extra)) {
        if (auto* navigator = AppContext::current().find<Navigator>())
            navigator->go(target->location, target->extra);
        return;
    }
    auto* router = dynamic_cast<Router*>(AppContext::current().find<Navigator>());
    if (router && router->canPop())
        router->pop();
}

void StorePage::refreshBalance() {
    fireAndForget(fetchBalance(QPointer<StorePage>(this)), t::kBalanceFailed);
}

QCoro::Task<> StorePage::fetchBalance(QPointer<StorePage> self) {
    UserProperty property;
    try {
        UserPropertyApi api(ApiService::instance());
        QCoro::Task<UserProperty> fetch = api.getProperty();
        property = co_await std::move(fetch);
    } catch (const std::exception& e) {
        diag(t::kBalanceFailed + QString::fromUtf8(e.what()));
        co_return; // the last text stays; the API client has shown the message
    }
    if (!self)
        co_return;
    self->m_balance = property.balance;
    self->m_balanceLabel->setText(self->balanceLabelText());
}

QCoro::Task<std::optional<PaymentQRCode>> StorePage::rechargeOrder(QPointer<StorePage> self,
                                                                   QString payType) {
    if (!self)
        co_return std::nullopt;
    const Decimal amount = self->m_rechargeAmount; // the amount at the moment of the call
    UserPropertyApi api(ApiService::instance());
    QCoro::Task<PaymentQRCode> order = api.balanceRecharge(payType, amount.toJsonNumber());
    co_return co_await std::move(order);
}

void StorePage::openRecharge() {
    m_rechargeAmount = Decimal::fromInt(10);
    QPointer<StorePage> self(this);
    PaymentDialogOptions options;
    options.amount = m_rechargeAmount.toText();
    options.title = t::kRechargeTitle;
    options.allowBalance = false;
    options.qrProvider = [self](QString payType) { return rechargeOrder(self, std::move(payType)); };
    options.onSuccess = [self] {
        if (self)
            self->refreshBalance();
    };
    const Decimal initial = m_rechargeAmount;
    options.leftPanel = [self, initial](AmountUpdater updateAmount) -> QWidget* {
        return new RechargeOptionsWidget(initial, [self, updateAmount](const Decimal& amount) {
            if (self)
                self->m_rechargeAmount = amount;
            updateAmount(amount.toText());
        });
    };
    fireAndForget(PaymentDialog::open(this, std::move(options)), t::kRechargeFailed);
}

void StorePage::openConsumeRecords() {
    showConsumeRecordDialog(this);
}

void StorePage::openCdk() {
    showCdkDialog(this);
}

void StorePage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!m_background.isNull()) {
        // Cover the page, cropping what does not fit.
        const QSize scaled = m_background.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        const QRect target(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(target, m_background);
    }
    p.fillRect(rect(), QColor(0x1E, 0x1E, 0x1E, 0xB4));
}

} // namespace orvo
