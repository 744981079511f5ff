#include "widgets/form/verify_code_input.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/clock.h"
#include "foundation/diag.h"
#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/form/flat_text_button.h"
#include "widgets/form/line_edit_colors.h"
#include "widgets/form/texts.h"
#include "widgets/form/theme_watch.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace {

constexpr qreal kRadius = 8;
constexpr int kPadLeft = 12;
constexpr int kPrefixSize = 20;
constexpr int kPrefixGap = 10;
constexpr int kButtonRight = 8;
constexpr int kButtonGap = 8;
constexpr int kFontPixels = 14;

} // namespace

VerifyCodeInput::VerifyCodeInput(QWidget* parent) : QWidget(parent), m_buttonText(form_texts::kSendCode) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kHeight);
    setCursor(Qt::IBeamCursor);
    QFont font = AppTheme::baseFont();
    font.setPixelSize(kFontPixels);

    m_edit = new QLineEdit(this);
    m_edit->setFrame(false);
    m_edit->setFont(font);
    m_edit->setPlaceholderText(form_texts::kCodeHint);
    // A number keyboard is asked for, but any character may be typed.
    m_edit->setInputMethodHints(Qt::ImhPreferNumbers);
    m_edit->installEventFilter(this);
    setFocusProxy(m_edit);
    connect(m_edit, &QLineEdit::textChanged, this, &VerifyCodeInput::textChanged);
    connect(m_edit, &QLineEdit::returnPressed, this, [this] { emit submitted(m_edit->text()); });

    m_send = new FlatTextButton(m_buttonText, this);
    m_send->setPadding(QMargins(8, 6, 8, 6));
    m_send->setColor(
        [this] { return isSendReady() ? ThemeHelper::primaryColor() : ThemeHelper::secondaryTextColor(); });
    m_send->setOnPressed([this] { pressSend(); });

    applyLineEditColors(m_edit);
    followTheme(this, [this] { applyLineEditColors(m_edit); });
}

QString VerifyCodeInput::text() const {
    return m_edit->text();
}

void VerifyCodeInput::setText(const QString& text) {
    if (text != m_edit->text())
        m_edit->setText(text);
}

void VerifyCodeInput::setButtonText(const QString& text) {
    m_buttonText = text;
    m_send->setText(sendButtonLabel());
    layoutChildren();
}

void VerifyCodeInput::setButtonWidth(std::optional<int> width) {
    m_send->setButtonWidth(width);
    layoutChildren();
}

void VerifyCodeInput::setPrefixIcon(const QIcon& icon) {
    m_prefix.setIcon(icon);
    layoutChildren();
    update();
}

QString VerifyCodeInput::sendButtonLabel() const {
    return m_countdown > 0 ? QString::number(m_countdown) + form_texts::kSecondsSuffix : m_buttonText;
}

void VerifyCodeInput::pressSend() {
    if (!isSendReady())
        return;
    // While an operation runs the button stays ready: a second press starts a second operation,
    // which the host's operation guards against itself.
    fireAndForget(send(QPointer<VerifyCodeInput>(this)), QStringLiteral("verify code send"));
}

QCoro::Task<> VerifyCodeInput::send(QPointer<VerifyCodeInput> self) {
    SendCodeOperation operation = self->m_onSendCode;
    if (!operation)
        co_return;
    bool sent = false;
    try {
        QCoro::Task<bool> running = operation();
        sent = co_await std::move(running);
    } catch (...) {
        // The host reports its own errors; a failure here only means "not sent".
        diag(form_texts::kSendCodeFailed + exceptionText(std::current_exception()));
        sent = false;
    }
    if (!self || !sent)
        co_return;
    self->startCountdown();
}

void VerifyCodeInput::startCountdown() {
    const std::uint64_t ticket = m_countdowns.next();
    setCountdown(kCountdownSeconds);
    fireAndForget(countDown(QPointer<VerifyCodeInput>(this), ticket),
                  QStringLiteral("verify code countdown"));
}

QCoro::Task<> VerifyCodeInput::countDown(QPointer<VerifyCodeInput> self, std::uint64_t ticket) {
    while (self && self->m_countdown > 0) {
        const std::chrono::milliseconds tick = self->m_tick;
        QCoro::Task<> wait = AppContext::current().clock().sleep(tick);
        co_await std::move(wait);
        // The control may be gone, or a newer countdown may have taken over.
        if (!self || !self->m_countdowns.isCurrent(ticket))
            co_return;
        self->setCountdown(self->m_countdown - 1);
    }
}

void VerifyCodeInput::setCountdown(int seconds) {
    seconds = qMax(0, seconds);
    if (seconds == m_countdown)
        return;
    m_countdown = seconds;
    m_send->setText(sendButtonLabel());
    m_send->setEnabled(m_countdown == 0);
    layoutChildren();
    emit countdownChanged(m_countdown);
}

QSize VerifyCodeInput::sizeHint() const {
    return QSize(320, kHeight);
}

QSize VerifyCodeInput::minimumSizeHint() const {
    return QSize(kPadLeft + m_send->sizeHint().width() + kButtonRight + 60, kHeight);
}

void VerifyCodeInput::layoutChildren() {
    const QSize button = m_send->sizeHint();
    const int buttonLeft = width() - kButtonRight - button.width();
    m_send->setGeometry(buttonLeft, (height() - button.height()) / 2, button.width(), button.height());
    const int left = kPadLeft + (m_prefix.isNull() ? 0 : kPrefixSize + kPrefixGap);
    const int editHeight = m_edit->sizeHint().height();
    m_edit->setGeometry(left, (height() - editHeight) / 2, qMax(0, buttonLeft - kButtonGap - left),
                        editHeight);
}

void VerifyCodeInput::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool focused = m_edit->hasFocus();
    p.setPen(QPen(focused ? ThemeHelper::primaryColor() : ThemeHelper::dividerColor(), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    if (!m_prefix.isNull())
        m_prefix.paint(p, QRectF(kPadLeft, (height() - kPrefixSize) / 2.0, kPrefixSize, kPrefixSize),
                       focused ? ThemeHelper::primaryColor() : ThemeHelper::secondaryTextColor());
}

void VerifyCodeInput::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutChildren();
}

void VerifyCodeInput::mousePressEvent(QMouseEvent* event) {
    m_edit->setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

bool VerifyCodeInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update();
    return QWidget::eventFilter(watched, event);
}

} // namespace orvo
