#include "widgets/dialogs/payment_dialog.h"

#include "api/user/sms_api.h"
#include "api/user/user_property_api.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "models/wallet/pay_notice.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "utils/decimal.h"
#include "utils/image_source.h"
#include "widgets/captcha/block_puzzle_captcha.h"
#include "widgets/dialogs/countdown_text.h"
#include "widgets/dialogs/payment_dialog_parts.h"
#include "widgets/dialogs/qr_code_view.h"
#include "widgets/dialogs/texts.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/dialogs/wallet_resources.h"
#include "widgets/form/app_button.h"
#include "widgets/form/flat_text_button.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/verify_code_input.h"
#include "widgets/kit_drawing/line_icon_button.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/toast_manager.h"
#include "widgets/user/account_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace orvo {

namespace t = payment_texts;
using payment::PayTypeOption;

namespace {

constexpr int kCodeBox = 300;
const QColor kAmountOrange(0xFF, 0x6B, 0x00);
const QColor kSuccessGreen(0x4C, 0xAF, 0x50);
const QColor kDeductRed(0xF4, 0x43, 0x36);

// A widget filled with a colour read at painting time.
class Fill : public QWidget {
public:
    Fill(std::function<QColor()> color, QWidget* parent) : QWidget(parent), m_color(std::move(color)) {
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_color()); }

private:
    std::function<QColor()> m_color;
};

QWidget* line(Qt::Orientation orientation, QWidget* parent) {
    auto* l = new Fill(&ThemeHelper::dividerColor, parent);
    if (orientation == Qt::Horizontal)
        l->setFixedHeight(1);
    else
        l->setFixedWidth(1);
    return l;
}

// The code box: a thin divider-coloured border with corner radius 4.
class CodeBoxFrame : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ThemeHelper::dividerColor(), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
};

QLabel* boldLabel(const QString& text, int pixels, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(pixels);
    font.setBold(true);
    label->setFont(font);
    return label;
}

void setTextColor(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// "-" and the amount with two decimals; an amount that is not a number counts as 0.
Decimal amountValue(const QString& amount) {
    return Decimal::parse(amount).value_or(Decimal());
}

} // namespace

PaymentDialog::PaymentDialog(PaymentDialogOptions options, QWidget* parent)
    : DialogCard(8, parent), m_options(std::move(options)), m_amount(m_options.amount),
      m_remainingBalance(t::kPlaceholder) {
    registerWalletResources();
    if (m_options.title.isEmpty())
        m_options.title = t::kDefaultTitle;
    m_userProperty.balance = t::kPlaceholder;
    m_userProperty.rebate = QStringLiteral("0");
    m_userProperty.phone = t::kPlaceholder;
    setFixedHeight(kHeight);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget(this);
    outer->addWidget(m_pages);

    auto* payment = new QWidget(m_pages);
    auto* column = new QVBoxLayout(payment);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QWidget(payment);
    header->setFixedHeight(52);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(20, 0, 12, 0);
    headerRow->addWidget(new ThemedLabel(m_options.title, &ThemeHelper::textColor, 16, header, QFont::Bold));
    headerRow->addStretch(1);
    auto* close = new LineIconButton(LineIcon::Close, 32, 20, header);
    close->setObjectName(QStringLiteral("PaymentDialog.close"));
    connect(close, &QAbstractButton::clicked, this, &PaymentDialog::closeDialog);
    headerRow->addWidget(close);
    column->addWidget(header);
    column->addWidget(line(Qt::Horizontal, payment));

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    if (m_options.leftPanel) {
        QPointer<PaymentDialog> self(this);
        QWidget* panel = m_options.leftPanel([self](const QString& amount) {
            if (self)
                self->updateAmount(amount);
        });
        if (panel) {
            auto* holder = new QWidget(payment);
            holder->setMaximumWidth(540 + 56);
            auto* holderLayout = new QVBoxLayout(holder);
            holderLayout->setContentsMargins(28, 12, 28, 12);
            panel->setParent(holder);
            panel->setMaximumWidth(540);
            holderLayout->addWidget(panel);
            body->addWidget(holder);
            body->addWidget(line(Qt::Vertical, payment));
        }
    }
    body->addWidget(buildPaymentArea());
    column->addLayout(body, 1);
    m_pages->addWidget(payment);
    m_pages->addWidget(buildSuccessView());

    m_payNotice = WebSocketService::instance().listen(
        QStringLiteral("pay_notice"), [this](const Json& body) { handlePaymentNotification(body); });
    if (m_options.allowBalance)
        fireAndForget(fetchUserProperty(Guard<PaymentDialog>(this, m_balanceFetches)), t::kBalanceFailed);
    // The first order is asked for right after opening, always for WeChat.
    QTimer::singleShot(0, this, [this] {
        if (!m_closed && !m_isPaid)
            refreshQRCode();
    });
    updateView();
}

PaymentDialog::~PaymentDialog() = default;

QWidget* PaymentDialog::buildPaymentArea() {
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* frame = new CodeBoxFrame(area);
    frame->setFixedSize(kCodeBox, kCodeBox);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    m_codeBox = new QStackedWidget(frame);
    frameLayout->addWidget(m_codeBox);

    m_loadingPage = new QWidget(m_codeBox);
    auto* loadingLayout = new QVBoxLayout(m_loadingPage);
    loadingLayout->addWidget(new Spinner(36, 3, m_loadingPage), 0, Qt::AlignCenter);
    m_codeBox->addWidget(m_loadingPage);
    m_qrPage = buildQrPage();
    m_codeBox->addWidget(m_qrPage);
    m_errorPage = buildErrorView();
    m_codeBox->addWidget(m_errorPage);
    m_balancePage = buildBalanceView();
    m_codeBox->addWidget(m_balancePage);

    auto* boxRow = new QHBoxLayout;
    boxRow->setContentsMargins(24, 24, 24, 24);
    boxRow->addWidget(frame, 0, Qt::AlignCenter);
    column->addLayout(boxRow);

    auto* optionRow = new QHBoxLayout;
    optionRow->setSpacing(12);
    optionRow->addStretch(1);
    for (const QString& type : payTypes()) {
        auto* option = new PayTypeOption(type, area);
        connect(option, &QAbstractButton::clicked, this, [this, type] { selectPayType(type); });
        m_payOptions.append(option);
        optionRow->addWidget(option);
    }
    optionRow->addStretch(1);
    column->addLayout(optionRow);
    column->addSpacing(18);
    column->addStretch(1);

    column->addWidget(line(Qt::Horizontal, area));
    auto* bar = new Fill([] { return ThemeHelper::withOpacity(ThemeHelper::backgroundColor(), 0.5); }, area);
    bar->setFixedHeight(60);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(20, 0, 20, 0);
    barRow->setSpacing(0);
    auto* amountLabel = boldLabel(t::kOrderAmount, 16, bar);
    followTheme(amountLabel, [amountLabel] { setTextColor(amountLabel, ThemeHelper::textColor()); });
    setTextColor(amountLabel, ThemeHelper::textColor());
    barRow->addWidget(amountLabel);
    m_amountValue = boldLabel(QString(), 16, bar);
    setTextColor(m_amountValue, kAmountOrange);
    barRow->addWidget(m_amountValue);
    barRow->addStretch(1);
    m_payButton = new AppButton(t::kPay, bar);
    m_payButton->setButtonSize(100, 36);
    m_payButton->setLoadingText(t::kPaying);
    m_payButton->setOnPressed([this] { pay(); });
    barRow->addWidget(m_payButton);
    column->addWidget(bar);
    showAmount();
    return area;
}

QWidget* PaymentDialog::buildQrPage() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* white = new Fill([] { return QColor(Qt::white); }, page);
    auto* whiteLayout = new QVBoxLayout(white);
    m_qrView = new QrCodeView(white);
    whiteLayout->addWidget(m_qrView, 0, Qt::AlignCenter);
    column->addWidget(white, 1);
    auto* strip =
        new Fill([] { return ThemeHelper::withOpacity(ThemeHelper::backgroundColor(), 0.5); }, page);
    auto* stripLayout = new QVBoxLayout(strip);
    stripLayout->setContentsMargins(8, 8, 8, 8);
    stripLayout->setSpacing(2);
    m_qrHint = new ThemedLabel(QString(), &ThemeHelper::textColor, 14, strip);
    m_qrHint->setAlignment(Qt::AlignCenter);
    stripLayout->addWidget(m_qrHint);
    m_countdown = new CountdownText(strip);
    m_countdown->setOnRefresh([this] { refreshQRCode(); });
    stripLayout->addWidget(m_countdown);
    column->addWidget(strip);
    return page;
}

QWidget* PaymentDialog::buildErrorView() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->addStretch(1);
    m_errorIcon = new QLabel(page);
    m_errorIcon->setFixedSize(60, 60);
    m_errorIcon->setScaledContents(true);
    column->addWidget(m_errorIcon, 0, Qt::AlignHCenter);
    column->addSpacing(12);
    auto* text = new ThemedLabel(t::kQrFailed, &ThemeHelper::errorColor, 14, page);
    column->addWidget(text, 0, Qt::AlignHCenter);
    auto* retry = new FlatTextButton(t::kTapToRefresh, page);
    retry->setObjectName(QStringLiteral("PaymentDialog.retry"));
    retry->setOnPressed([this] { refreshQRCode(); });
    column->addWidget(retry, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return page;
}

QWidget* PaymentDialog::buildBalanceView() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    auto row = [&](const QString& label, ThemedLabel::ColorSource color, bool bold) {
        auto* line = new QHBoxLayout;
        line->addWidget(new ThemedLabel(label, &ThemeHelper::textColor, 14, page));
        line->addStretch(1);
        auto* value =
            new ThemedLabel(t::kPlaceholder, std::move(color), 14, page, bold ? QFont::Bold : QFont::Normal);
        line->addWidget(value);
        column->addLayout(line);
        return value;
    };
    m_balanceValue = row(t::kAvailable, &ThemeHelper::textColor, true);
    m_deductValue = row(
        t::kDeduct, [] { return kDeductRed; }, true);
    m_remainingValue = row(t::kRemaining, &ThemeHelper::primaryColor, true);
    m_phoneValue = row(t::kPhone, &ThemeHelper::textColor, false);
    column->addStretch(1);
    auto* codeColumn = new QVBoxLayout;
    codeColumn->setSpacing(8);
    codeColumn->addWidget(new ThemedLabel(t::kCode, &ThemeHelper::textColor, 14, page));
    m_codeInput = new VerifyCodeInput(page);
    m_codeInput->lineEdit()->setPlaceholderText(t::kCodeHint);
    m_codeInput->setButtonText(t::kSendCode);
    m_codeInput->setPrefixIcon(QIcon(AccountIcons::pixmap(
        AccountIcon::Lock, 20, ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.7), 2.0)));
    QPointer<PaymentDialog> self(this);
    m_codeInput->setOnSendCode([self] { return getVerifyCode(self); });
    codeColumn->addWidget(m_codeInput);
    column->addLayout(codeColumn);
    return page;
}

QWidget* PaymentDialog::buildSuccessView() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(40, 0, 40, 0);
    column->setSpacing(0);
    column->addStretch(1);
    column->addWidget(new payment::CheckCircle(80, page), 0, Qt::AlignHCenter);
    column->addSpacing(24);
    column->addWidget(new ThemedLabel(t::kPaid, &ThemeHelper::textColor, 24, page, QFont::Bold), 0,
                      Qt::AlignHCenter);
    column->addSpacing(16);
    m_paidValue = boldLabel(QString(), 36, page);
    setTextColor(m_paidValue, kSuccessGreen);
    column->addWidget(m_paidValue, 0, Qt::AlignHCenter);
    column->addSpacing(32);
    m_confirm = new AppButton(t::kConfirm, page);
    m_confirm->setButtonSize(200, 48);
    m_confirm->setOnPressed([this] { confirmSuccess(); });
    column->addWidget(m_confirm, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return page;
}

QCoro::Task<> PaymentDialog::open(QWidget* context, PaymentDialogOptions options) {
    OverlayHost* host = DialogCard::hostFor(context, QStringLiteral("PaymentDialog"));
    if (!host)
        co_return;
    auto* dialog = new PaymentDialog(std::move(options));
    QPointer<PaymentDialog> self(dialog);
    ModalOptions modal;
    modal.onDismiss = [self] {
        if (self)
            self->shutDown();
    };
    // As wide as its content, kept 20 from the window's left and right edges.
    modal.placeCard = [](const QRect& area, const QSize& hint) {
        const QRect inner = area.adjusted(20, 0, -20, 0);
        const QSize size(std::min(hint.width(), inner.width()), std::min(hint.height(), inner.height()));
        return QRect(inner.center() - QPoint(size.width() / 2, size.height() / 2), size);
    };
    QCoro::Task<QVariant> shown = host->showModal(dialog, std::move(modal));
    co_await std::move(shown);
}

QSize PaymentDialog::sizeHint() const {
    return {layout()->sizeHint().width(), kHeight};
}

QStringList PaymentDialog::payTypes() const {
    QStringList types{kWechat, kAlipay};
    if (m_options.allowBalance)
        types << kBalance;
    return types;
}

void PaymentDialog::updateAmount(const QString& amount) {
    if (m_closed)
        return;
    m_amount = amount;
    showAmount();
    if (m_options.allowBalance)
        fireAndForget(fetchUserProperty(Guard<PaymentDialog>(this, m_balanceFetches)), t::kBalanceFailed);
    refreshQRCode();
}

void PaymentDialog::selectPayType(const QString& payType) {
    if (m_closed || m_isPaid || payType == m_payType || !payTypes().contains(payType))
        return;
    m_payType = payType;
    refreshQRCode();
}

void PaymentDialog::refreshQRCode() {
    if (m_closed || m_isPaid)
        return;
    m_isLoadingQr = true;
    updateView();
    fireAndForget(
        requestOrder(Guard<PaymentDialog>(this, m_orderRequests), m_options.qrProvider, m_payType, m_amount),
        t::kOrderFailed);
}

QCoro::Task<> PaymentDialog::requestOrder(Guard<PaymentDialog> guard, QrProvider provider, QString payType,
                                          QString amount) {
    std::optional<PaymentQRCode> answer;
    try {
        if (provider) {
            QCoro::Task<std::optional<PaymentQRCode>> order = provider(payType);
            answer = co_await std::move(order);
        }
    } catch (const std::exception& e) {
        if (guard && !guard.get()->m_closed)
            diag(t::kOrderFailed + QString::fromUtf8(e.what()));
        answer.reset();
    }
    if (!guard || guard.get()->m_closed)
        co_return; // a newer request, or the dialog has closed
    guard.get()->applyOrder(payType, amount, std::move(answer));
}

void PaymentDialog::applyOrder(const QString& payType, const QString& amount,
                               std::optional<PaymentQRCode> answer) {
    m_isLoadingQr = false;
    m_qrCode = std::move(answer);
    if (m_qrCode) {
        diag(t::kOrderAnswer + m_qrCode->toText());
        if (!m_qrCode->orderNo.isEmpty())
            m_orders.insert(m_qrCode->orderNo, amount);
        m_refreshSecond = QrCountdown::periodOf(m_qrCode->refreshSecond);
    }
    const bool qrShown = payType != kBalance && m_qrCode && !m_qrCode->qrCode.isEmpty();
    if (qrShown) {
        const payment::PayTypeLook look = payment::lookOf(payType);
        m_qrView->setAccessibleName(look.codeLabel);
        if (m_qrView->setText(m_qrCode->qrCode, ImageSource::web(m_qrCode->logoSrc).isValid())) {
            m_qrView->loadLogo(m_qrCode->logoSrc);
            m_countdown->start(m_refreshSecond, m_refreshSecond);
        }
    }
    updateView();
}

QCoro::Task<> PaymentDialog::fetchUserProperty(Guard<PaymentDialog> guard) {
    const Decimal amount = amountValue(guard.get()->m_amount);
    UserProperty property;
    try {
        UserPropertyApi api(ApiService::instance());
        QCoro::Task<UserProperty> fetch = api.getProperty();
        property = co_await std::move(fetch);
    } catch (const std::exception& e) {
        if (guard && !guard.get()->m_closed)
            diag(t::kBalanceFailed + QString::fromUtf8(e.what()));
        co_return; // the placeholders stay
    }
    if (!guard || guard.get()->m_closed)
        co_return;
    PaymentDialog* self = guard.get();
    self->m_userProperty = property;
    if (property.balance != t::kPlaceholder) {
        const Decimal balance = Decimal::parse(property.balance).value_or(Decimal());
        const std::optional<Decimal> rest = balance.minus(amount);
        self->m_remainingBalance = rest ? rest->toText(2) : t::kPlaceholder;
    }
    self->updateView();
}

QCoro::Task<bool> PaymentDialog::getVerifyCode(QPointer<PaymentDialog> self) {
    if (!self)
        co_return false;
    QCoro::Task<std::optional<QString>> solve = solveBlockPuzzleCaptcha(self);
    const std::optional<QString> token = co_await std::move(solve);
    if (!self || self->m_closed || !token)
        co_return false; // closed unsolved: nothing sent, the button stays usable
    try {
        SmsApi sms(ApiService::instance());
        QCoro::Task<> send = sms.sendBalanceSms(*token);
        co_await std::move(send);
    } catch (const std::exception&) {
        co_return false; // the API client has shown the message
    }
    if (!self)
        co_return false;
    ToastManager::showSuccess(t::kCodeSent);
    co_return true;
}

void PaymentDialog::pay() {
    if (m_isPaying || m_closed || m_isPaid)
        return;
    const QString orderNo = m_qrCode ? m_qrCode->orderNo : QString();
    fireAndForget(
        payFromBalance(Guard<PaymentDialog>(this), m_options.balancePay, orderNo, m_codeInput->text()),
        t::kPayFailed);
}

QCoro::Task<> PaymentDialog::payFromBalance(Guard<PaymentDialog> guard, BalancePay balancePay,
                                            QString orderNo, QString code) {
    FlagScope<PaymentDialog> paying(guard.get(), &PaymentDialog::m_isPaying);
    guard.get()->updateView();
    try {
        if (balancePay) {
            QCoro::Task<> payment = balancePay(orderNo, code);
            co_await std::move(payment);
        }
    } catch (const std::exception& e) {
        if (guard)
            diag(t::kPayFailed + QString::fromUtf8(e.what()));
    }
    if (!guard)
        co_return;
    // Nothing is concluded from the answer: only "pay_notice" reports the order paid.
    guard.get()->m_isPaying = false;
    guard.get()->updateView();
}

void PaymentDialog::handlePaymentNotification(const Json& body) {
    if (m_closed || m_isPaid)
        return;
    const PayNotice notice = PayNotice::read(body);
    if (!notice.paid)
        return;
    QString amount = m_amount;
    if (notice.orderNo) {
        const auto order = m_orders.constFind(*notice.orderNo);
        if (order == m_orders.constEnd()) {
            diag(t::kOtherOrder);
            return;
        }
        amount = order.value();
    }
    m_isPaid = true;
    m_paidAmount = amount;
    m_orderRequests.invalidate();
    m_isLoadingQr = false;
    updateView();
}

void PaymentDialog::closeDialog() {
    shutDown();
    closeWith();
}

void PaymentDialog::confirmSuccess() {
    if (m_closed)
        return;
    shutDown();
    closeWith();
    if (m_options.onSuccess)
        m_options.onSuccess();
}

void PaymentDialog::shutDown() {
    if (m_closed)
        return;
    m_closed = true;
    m_payNotice.reset();
    m_countdown->stop();
    m_orderRequests.invalidate();
    m_balanceFetches.invalidate();
    m_codeInput->setOnSendCode({});
}

PaymentDialog::View PaymentDialog::view() const {
    if (m_isPaid)
        return View::Success;
    if (m_isLoadingQr)
        return View::Loading;
    if (m_payType == kBalance)
        return View::Balance;
    if (m_qrCode && !m_qrCode->qrCode.isEmpty() && m_qrView->hasCode())
        return View::Qr;
    return View::QrError;
}

QString PaymentDialog::balanceText() const {
    return m_userProperty.balance;
}

QString PaymentDialog::deductionText() const {
    return QStringLiteral("-") + amountValue(m_amount).toText(2);
}

QString PaymentDialog::remainingText() const {
    return m_remainingBalance;
}

QString PaymentDialog::phoneText() const {
    return m_userProperty.maskedPhone();
}

void PaymentDialog::showAmount() {
    m_amountValue->setText(t::kYuanSpaced + m_amount);
}

void PaymentDialog::updateView() {
    const View current = view();
    m_pages->setCurrentIndex(current == View::Success ? 1 : 0);
    if (current != View::Qr)
        m_countdown->stop();
    switch (current) {
    case View::Loading:
        m_codeBox->setCurrentWidget(m_loadingPage);
        break;
    case View::Qr:
        m_qrHint->setText(payment::lookOf(m_payType).hint);
        m_codeBox->setCurrentWidget(m_qrPage);
        break;
    case View::QrError:
        m_errorIcon->setPixmap(QPixmap(payment::lookOf(m_payType).icon));
        m_codeBox->setCurrentWidget(m_errorPage);
        break;
    case View::Balance:
        m_codeBox->setCurrentWidget(m_balancePage);
        break;
    case View::Success:
        m_paidValue->setText(t::kYuan + m_paidAmount);
        break;
    }
    for (PayTypeOption* option : m_payOptions)
        option->setSelected(option->payType() == m_payType);
    m_payButton->setVisible(m_options.allowBalance && m_payType == kBalance);
    m_payButton->setLoading(m_isPaying);
    m_balanceValue->setText(m_userProperty.balance);
    m_deductValue->setText(deductionText());
    m_remainingValue->setText(m_remainingBalance);
    m_phoneValue->setText(phoneText());
}

} // namespace orvo
