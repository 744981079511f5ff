#pragma once

#include "services/exit_preference_service.h"
#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>

class QAbstractButton;

namespace orvo {

class DialogButton;

// The exit question: end the client or minimise it to the tray, and whether to remember the
// choice. Opens with "最小化到托盘" selected and nothing remembered.
class ExitConfirmDialog : public DialogCard {
    Q_OBJECT
public:
    explicit ExitConfirmDialog(QWidget* parent = nullptr);

    ExitAction selectedAction() const { return m_action; }
    bool remember() const { return m_remember; }
    void select(ExitAction action);
    void setRemember(bool remember);

    QAbstractButton* closeTile() const { return m_closeTile; }
    QAbstractButton* trayTile() const { return m_trayTile; }
    QAbstractButton* rememberRow() const { return m_rememberRow; }
    DialogButton* cancelButton() const { return m_cancel; }
    DialogButton* confirmButton() const { return m_confirm; }

signals:
    // "确定" was pressed; the dialog's layer closes next.
    void confirmed(ExitChoice choice);

private:
    void refresh();

    ExitAction m_action = ExitAction::MinimizeToTray;
    bool m_remember = false;
    QAbstractButton* m_closeTile;
    QAbstractButton* m_trayTile;
    QAbstractButton* m_rememberRow;
    DialogButton* m_cancel;
    DialogButton* m_confirm;
};

// Shows the exit question over the overlay of `context`'s window (else the context's overlay)
// as a layer that a click outside closes. Completes with the confirmed choice, or (none, false)
// when it was closed without "确定".
QCoro::Task<ExitChoice> showExitConfirmDialog(QWidget* context);

} // namespace orvo
