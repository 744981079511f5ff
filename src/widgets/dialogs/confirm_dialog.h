#pragma once

#include "widgets/dialogs/dialog_action.h"
#include "widgets/dialogs/dialog_card.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QIcon>
#include <functional>
#include <optional>

namespace orvo {

class DialogButton;

struct ConfirmDialogOptions {
    // A tap on the barrier (or Esc) closes the dialog without running either action.
    bool barrierDismissible = true;
    QIcon icon;                      // shown at 24 px before the title when set
    std::optional<QColor> iconColor; // default: the primary colour
    DialogAction onConfirm;          // may complete asynchronously; a failure keeps the dialog open
    std::function<void()> onCancel;  // runs after "取消" has closed the dialog
    bool showCancel = true;
};

// A confirmation: title, a 400 px content text, "取消" and "确定". The confirm button runs the
// on-confirm action once (further presses are ignored while it runs, and the button shows
// "处理中..."), then closes the dialog; when the action fails the dialog stays open and idle.
class ConfirmDialog : public DialogCard {
    Q_OBJECT
public:
    ConfirmDialog(const QString& title, const QString& content, ConfirmDialogOptions options,
                  QWidget* parent = nullptr);

    // Opens the dialog over `context`'s window; null when there is no overlay host.
    static ConfirmDialog* open(QWidget* context, const QString& title, const QString& content,
                               ConfirmDialogOptions options = {});
    // Opens the dialog and completes when it has closed: true after a confirmation, false after
    // "取消", the barrier or Esc (also when the dialog could not be opened).
    static QCoro::Task<bool> show(QWidget* context, QString title, QString content,
                                  ConfirmDialogOptions options = {});

    bool isProcessing() const { return m_processing; }
    DialogButton* confirmButton() const { return m_confirm; }
    DialogButton* cancelButton() const { return m_cancel; } // null when not shown

public slots:
    // The confirm button: ignored while processing.
    void confirm();
    // The cancel button: closes (result false), then runs the on-cancel action. Ignored while
    // processing.
    void cancel();

private:
    QCoro::Task<> handleConfirm();
    void setProcessing(bool processing);

    ConfirmDialogOptions m_options;
    DialogButton* m_confirm = nullptr;
    DialogButton* m_cancel = nullptr;
    bool m_processing = false;
};

// Opens a ConfirmDialog and returns at once; the outcome reaches the caller only through
// `onConfirm` and `onCancel`.
void showConfirmDialog(QWidget* context, const QString& title, const QString& content,
                       ConfirmDialogOptions options = {});

} // namespace orvo
