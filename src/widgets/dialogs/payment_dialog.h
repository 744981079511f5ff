#pragma once

#include "foundation/guard.h"
#include "models/user/user_property.h"
#include "models/wallet/payment_qr_code.h"
#include "services/websocket_service.h"
#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>
#include <functional>
#include <optional>

class QStackedWidget;
class QLabel;

namespace orvo {

class AppButton;
class CountdownText;
class QrCodeView;
class ThemedLabel;
class VerifyCodeInput;

namespace payment {
class PayTypeOption;
}

// Creates a new order for a pay type ("WeChat", "Alipay" or "balance") and answers its code, or
// nothing; may fail.
using QrProvider = std::function<QCoro::Task<std::optional<PaymentQRCode>>(QString payType)>;
// Pays an order from the balance with an SMS code; may fail. Its return proves nothing.
using BalancePay = std::function<QCoro::Task<>(QString orderNo, QString code)>;
// Sets a new order amount text in the dialog.
using AmountUpdater = std::function<void(const QString& amount)>;
// Builds the panel shown left of the payment area, given the dialog's amount updater.
using LeftPanelBuilder = std::function<QWidget*(AmountUpdater updateAmount)>;

struct PaymentDialogOptions {
    QString amount;
    QrProvider qrProvider;
    BalancePay balancePay; // none: the pay button does nothing
    std::function<void()> onSuccess;
    LeftPanelBuilder leftPanel; // none: no panel
    QString title;
    bool allowBalance = true;
};

// The one dialog through which orders are paid: it asks the caller for an order of the selected
// pay type and shows its QR code, renewed on a countdown, or, for the balance, the balance, the
// deduction and an SMS-code field. It never concludes a payment from an answer: only a
// "pay_notice" push with the state "ok" (for an order this dialog created, when the notice names
// one) turns it to its success view.
class PaymentDialog : public DialogCard {
    Q_OBJECT
public:
    static inline const QString kWechat = QStringLiteral("WeChat");
    static inline const QString kAlipay = QStringLiteral("Alipay");
    static inline const QString kBalance = QStringLiteral("balance");
    static constexpr int kHeight = 538;

    enum class View { Loading, Qr, QrError, Balance, Success };

    explicit PaymentDialog(PaymentDialogOptions options, QWidget* parent = nullptr);
    ~PaymentDialog() override;

    // Opens the dialog over `context`'s window, closed by a click outside it; completes when it
    // has closed.
    static QCoro::Task<> open(QWidget* context, PaymentDialogOptions options);

    // Shows the new amount at once and asks for a new order (and the balance, in balance mode).
    void updateAmount(const QString& amount);
    // As a tap on a pay-type option: another type is selected and ordered at once.
    void selectPayType(const QString& payType);
    // Asks for a new order of the selected type; only the latest request's answer counts.
    void refreshQRCode();
    // As the close icon: closes without calling onSuccess.
    void closeDialog();
    // As the success view's "确认": closes, then calls onSuccess.
    void confirmSuccess();
    // As the pay button.
    void pay();

    QString payType() const { return m_payType; }
    QString amount() const { return m_amount; }
    bool isLoadingQr() const { return m_isLoadingQr; }
    bool isPaying() const { return m_isPaying; }
    bool isPaid() const { return m_isPaid; }
    const std::optional<PaymentQRCode>& qrCode() const { return m_qrCode; }
    View view() const;
    // The amount the success view shows: that of the order that was paid.
    QString paidAmount() const { return m_paidAmount; }
    QStringList payTypes() const;

    // The balance rows' values as shown.
    QString balanceText() const;
    QString deductionText() const;
    QString remainingText() const;
    QString phoneText() const;

    CountdownText* countdown() const { return m_countdown; }
    QrCodeView* qrView() const { return m_qrView; }
    VerifyCodeInput* codeInput() const { return m_codeInput; }
    AppButton* payButton() const { return m_payButton; }
    AppButton* confirmButton() const { return m_confirm; }

    QSize sizeHint() const override;

private:
    static QCoro::Task<> requestOrder(Guard<PaymentDialog> guard, QrProvider provider, QString payType,
                                      QString amount);
    static QCoro::Task<> fetchUserProperty(Guard<PaymentDialog> guard);
    static QCoro::Task<> payFromBalance(Guard<PaymentDialog> guard, BalancePay balancePay, QString orderNo,
                                        QString code);
    static QCoro::Task<bool> getVerifyCode(QPointer<PaymentDialog> self);
    void applyOrder(const QString& payType, const QString& amount, std::optional<PaymentQRCode> answer);
    void handlePaymentNotification(const Json& body);
    void shutDown();
    void updateView();
    void showAmount();
    QWidget* buildPaymentArea();
    QWidget* buildBalanceView();
    QWidget* buildErrorView();
    QWidget* buildQrPage();
    QWidget* buildSuccessView();

    PaymentDialogOptions m_options;
    QString m_payType = kWechat;
    QString m_amount;
    std::optional<PaymentQRCode> m_qrCode;
    bool m_isLoadingQr = true;
    int m_refreshSecond = 60;
    bool m_isPaying = false;
    bool m_isPaid = false;
    bool m_closed = false;
    QString m_paidAmount;
    UserProperty m_userProperty;
    QString m_remainingBalance;
    // Every order this dialog was shown, by number: the amount it was asked for with. A code
    // replaced by a refresh, a switch or an amount change may have been scanned already.
    QHash<QString, QString> m_orders;
    Generation m_orderRequests;
    Generation m_balanceFetches;
    WebSocketService::ListenerHandle m_payNotice;

    QStackedWidget* m_pages = nullptr; // payment, success
    QStackedWidget* m_codeBox = nullptr;
    QWidget* m_loadingPage = nullptr;
    QWidget* m_qrPage = nullptr;
    QWidget* m_errorPage = nullptr;
    QWidget* m_balancePage = nullptr;
    QrCodeView* m_qrView = nullptr;
    ThemedLabel* m_qrHint = nullptr;
    CountdownText* m_countdown = nullptr;
    QLabel* m_errorIcon = nullptr;
    QList<payment::PayTypeOption*> m_payOptions;
    QLabel* m_amountValue = nullptr;
    AppButton* m_payButton = nullptr;
    VerifyCodeInput* m_codeInput = nullptr;
    ThemedLabel* m_balanceValue = nullptr;
    ThemedLabel* m_deductValue = nullptr;
    ThemedLabel* m_remainingValue = nullptr;
    ThemedLabel* m_phoneValue = nullptr;
    QLabel* m_paidValue = nullptr;
    AppButton* m_confirm = nullptr;
};

} // namespace orvo
