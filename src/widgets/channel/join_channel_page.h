#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>

class QAbstractButton;

namespace orvo {

class AppTextField;
class DialogButton;

// The join step of the join-or-create dialog: an invitation link, code or server id, handed whole
// to the backend. A join opens the joined server behind the dialog and leaves the step shown.
class JoinChannelPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 400;

    explicit JoinChannelPage(std::function<void()> onBack, QWidget* parent = nullptr);
    ~JoinChannelPage() override;

    AppTextField* codeField() const { return m_field; }
    DialogButton* joinButton() const { return m_joinButton; }
    DialogButton* backButton() const { return m_backButton; }
    QAbstractButton* closeButton() const { return m_closeButton; }
    bool isJoining() const { return m_joining; }

public slots:
    // The "加入" button: joins with the trimmed text; nothing for an empty text or while a join runs.
    void join();

signals:
    void closeRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<> handleJoin(QString code);
    void setJoining(bool joining);
    // The step is still shown in an open dialog.
    bool isStepShown() const;

    std::function<void()> m_onBack;
    AppTextField* m_field = nullptr;
    DialogButton* m_joinButton = nullptr;
    DialogButton* m_backButton = nullptr;
    QAbstractButton* m_closeButton = nullptr;
    bool m_joining = false;
    bool m_focused = false;
};

} // namespace orvo
