#include "widgets/dialogs/payment_dialog_opener.h"

#include "app/app_context.h"

namespace orvo {

QCoro::Task<> PaymentDialogOpener::show(QWidget* context, QString amount, BalancePay balancePay,
                                        std::function<void()> onSuccess, QrProvider qrProvider) {
    PaymentDialogOptions options;
    options.amount = std::move(amount);
    options.balancePay = std::move(balancePay);
    options.onSuccess = std::move(onSuccess);
    options.qrProvider = std::move(qrProvider);
    options.allowBalance = true;
    QCoro::Task<> open = PaymentDialog::open(context, std::move(options));
    co_await std::move(open);
}

PaymentDialogOpener& PaymentDialogOpener::instance() {
    return AppContext::current().get<PaymentDialogOpener>();
}

} // namespace orvo
