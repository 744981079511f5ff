#pragma once

#include "foundation/guard.h"
#include "widgets/form/tinted_icon.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>

class QLineEdit;

namespace orvo {

class FlatTextButton;

// The host's send operation: shows the captcha, requests the code, and yields true only when the
// code was sent.
using SendCodeOperation = std::function<QCoro::Task<bool>()>;

// The SMS verification-code input with its send button. A press of the button runs the host's send
// operation; only when that reports success does the 60-second countdown start (the button then
// shows "60s", "59s", … "1s" and is disabled). The countdown is a chain of one-second waits on the
// context's clock; each step first checks that the control still exists, so removing the control
// mid-countdown simply ends it.
class VerifyCodeInput : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCountdownSeconds = 60;
    static constexpr int kHeight = 48;

    explicit VerifyCodeInput(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    QLineEdit* lineEdit() const { return m_edit; }

    void setOnSendCode(SendCodeOperation operation) { m_onSendCode = std::move(operation); }
    QString buttonText() const { return m_buttonText; }
    void setButtonText(const QString& text);
    void setButtonWidth(std::optional<int> width);
    void setPrefixIcon(const QIcon& icon);

    // Seconds left before the code can be sent again; 0 when ready.
    int countdown() const { return m_countdown; }
    bool isSendReady() const { return m_countdown == 0; }
    // What the send button shows now: the button text, or the remaining seconds and "s".
    QString sendButtonLabel() const;
    FlatTextButton* sendButton() const { return m_send; }
    // The wait between two steps of the countdown (1 s).
    void setTickInterval(std::chrono::milliseconds interval) { m_tick = interval; }

    // As a press of the send button does (nothing while counting down).
    void pressSend();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Enter in the input.
    void submitted(const QString& text);
    // Any change of the code's text (typed or set).
    void textChanged(const QString& text);
    void countdownChanged(int seconds);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QCoro::Task<> send(QPointer<VerifyCodeInput> self);
    void startCountdown();
    static QCoro::Task<> countDown(QPointer<VerifyCodeInput> self, std::uint64_t ticket);
    void setCountdown(int seconds);
    void layoutChildren();

    QLineEdit* m_edit = nullptr;
    FlatTextButton* m_send = nullptr;
    SendCodeOperation m_onSendCode;
    QString m_buttonText;
    TintedIcon m_prefix;
    int m_countdown = 0;
    Generation m_countdowns; // a newer countdown ends the older chain
    std::chrono::milliseconds m_tick{1000};
};

} // namespace orvo
