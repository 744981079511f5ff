#include "widgets/dialogs/dialog_room_leave_prompt.h"

#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/overlay/modal_layer.h"

namespace orvo {

bool DialogRoomLeavePrompt::isOpen() const {
    return m_open && m_open->isOpen();
}

QCoro::Task<bool> DialogRoomLeavePrompt::confirmLeave(QString title, QString message) {
    if (isOpen())
        co_return false;
    ConfirmDialogOptions options;
    options.barrierDismissible = false;
    ConfirmDialog* dialog = ConfirmDialog::open(nullptr, title, message, std::move(options));
    if (!dialog)
        co_return false;
    m_open = dialog;
    // Only the layer's result is read after the await: the prompt may be gone by then.
    const QVariant answer = co_await dialog->layer()->result();
    co_return answer.toBool();
}

} // namespace orvo
