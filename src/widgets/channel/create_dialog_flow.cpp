#include "widgets/channel/create_dialog_flow.h"

#include "theme/theme_helper.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/dialog_card.h"
#include "widgets/form/app_button.h"

namespace orvo {

void showCreating(AppButton* create, DialogButton* cancel, bool creating) {
    create->setLoading(creating);
    cancel->setEnabled(!creating);
    cancel->setColor(creating ? DialogButton::ColorSource(&ThemeHelper::disabledColor)
                              : DialogButton::ColorSource(&ThemeHelper::secondaryTextColor));
}

QCoro::Task<> finishCreation(QPointer<DialogCard> dialog, QCoro::Task<> request,
                             std::function<void()> onCreated, std::function<void()> endBusy) {
    try {
        co_await std::move(request);
    } catch (...) {
        if (dialog && endBusy)
            endBusy();
        throw;
    }
    if (!dialog)
        co_return;
    if (onCreated)
        onCreated();
    if (dialog)
        dialog->closeWith(true);
}

} // namespace orvo
