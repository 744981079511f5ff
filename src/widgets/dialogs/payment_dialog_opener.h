#pragma once

#include "widgets/dialogs/payment_dialog.h"

namespace orvo {

// How the ordering pages open the payment dialog. Registered in the AppContext; its default
// opens the real dialog, and tests put a recorder in its place.
class PaymentDialogOpener {
public:
    virtual ~PaymentDialogOpener() = default;

    // The dialog with the title "请选择支付方式", the balance offered and no left panel, over
    // `context`'s window; completes when it has closed.
    virtual QCoro::Task<> show(QWidget* context, QString amount, BalancePay balancePay,
                               std::function<void()> onSuccess, QrProvider qrProvider);

    // The one registered in the current AppContext.
    static PaymentDialogOpener& instance();
};

} // namespace orvo
