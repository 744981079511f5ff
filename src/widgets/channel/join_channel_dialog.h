#pragma once

#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>
#include <QPointer>

class QAbstractButton;
class QVBoxLayout;

namespace orvo {

class AppTextField;
class DialogButton;

// The dialog through which the user gets a new server: the first step chooses between creating
// one and joining one; the join step takes an invitation link, code or server id. A join opens
// the joined server behind the dialog and leaves the dialog on the join step.
class JoinChannelDialog : public DialogCard {
    Q_OBJECT
public:
    enum class Step { Initial, Join };

    static constexpr int kWidth = 600;
    static constexpr int kJoinHeight = 400;

    explicit JoinChannelDialog(QWidget* parent = nullptr);

    // Opens the dialog over `context`'s window and completes when it closes: true only after a
    // server was created; false when it was closed any other way (or could not be opened).
    static QCoro::Task<bool> show(QWidget* context);
    // Opens the dialog; null when there is no overlay host.
    static JoinChannelDialog* open(QWidget* context);

    Step step() const { return m_step; }
    void setStep(Step step);

    // First step.
    QAbstractButton* createOption() const { return m_createOption; }
    QAbstractButton* joinOption() const { return m_joinOption; }
    // Join step (null on the first step).
    AppTextField* codeField() const { return m_field; }
    DialogButton* joinButton() const { return m_joinButton; }
    DialogButton* backButton() const { return m_backButton; }
    bool isJoining() const { return m_joining; }

    QAbstractButton* closeButton() const { return m_closeButton; }

public slots:
    // The "加入" button: joins with the trimmed text; nothing for an empty text or while a join runs.
    void join();
    // Closes without a result.
    void dismiss();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void clearStep();
    void buildInitial();
    void buildJoin();
    QWidget* header(const QString& title);
    QCoro::Task<> handleJoin(QString code);
    void setJoining(bool joining);
    // The join step that took `ticket` is still the one shown, in an open dialog.
    bool isStepShown(int ticket) const;

    Step m_step = Step::Initial;
    QVBoxLayout* m_layout = nullptr;
    QPointer<QWidget> m_content;
    QAbstractButton* m_closeButton = nullptr;
    QAbstractButton* m_createOption = nullptr;
    QAbstractButton* m_joinOption = nullptr;
    AppTextField* m_field = nullptr;
    DialogButton* m_joinButton = nullptr;
    DialogButton* m_backButton = nullptr;
    bool m_joining = false;
    int m_stepGeneration = 0; // a join answered after its step was left is dropped
};

} // namespace orvo
