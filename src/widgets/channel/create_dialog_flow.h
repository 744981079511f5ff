#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <functional>

namespace orvo {

class AppButton;
class DialogButton;
class DialogCard;

// What the two create dialogs share.

// The busy look of the buttons: the create button shows its busy state and "取消" is disabled,
// in the disabled colour.
void showCreating(AppButton* create, DialogButton* cancel, bool creating);

// Awaits the creation request. A failure (already reported by the request layer) runs
// `endBusy` while the dialog is still there, so the typed name stays for another try, and goes
// on to the caller; a success runs `onCreated` (the page's reload), then closes the dialog with
// true.
QCoro::Task<> finishCreation(QPointer<DialogCard> dialog, QCoro::Task<> request,
                             std::function<void()> onCreated, std::function<void()> endBusy);

} // namespace orvo
