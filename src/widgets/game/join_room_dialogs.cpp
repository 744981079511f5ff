#include "widgets/game/join_room_dialogs.h"

#include "foundation/async.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_text_field.h"
#include "widgets/game/game_icons.h"
#include "widgets/game/room_dialog_parts.h"
#include "widgets/game/room_dialog_texts.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace orvo {

namespace t = room_dialog_texts;

namespace {

constexpr int kPadding = 24;

std::optional<QString> textOrNone(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

template <class Dialog, class Submit> Dialog* openIn(QWidget* context, Submit submit, const QString& what) {
    OverlayHost* host = DialogCard::hostFor(context, what);
    if (!host)
        return nullptr;
    auto* dialog = new Dialog(std::move(submit));
    host->openModal(dialog);
    return dialog;
}

template <class Dialog> QCoro::Task<> awaitClosed(Dialog* dialog) {
    if (!dialog)
        co_return;
    QCoro::Task<QVariant> closed = dialog->layer()->result();
    co_await std::move(closed);
}

} // namespace

RoomJoinDialogBase::RoomJoinDialogBase(const QIcon& icon, const QString& title, const QString& submitText,
                                       QWidget* parent)
    : DialogCard(12, parent), m_layout(new QVBoxLayout(this)), m_cancel(roomDialogCancelButton()),
      m_submitButton(roomDialogSubmitButton(submitText, t::kPleaseWait)) {
    setFixedWidth(kRoomDialogWidth);
    m_layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    m_layout->setSpacing(16);
    m_layout->addWidget(roomDialogTitle(icon, title));
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_submitButton->setObjectName(QStringLiteral("submitButton"));
    m_cancel->setOnPressed([this] {
        if (!m_submitting)
            closeWith();
    });
    m_submitButton->setOnPressed([this] { submit(); });
}

void RoomJoinDialogBase::addRow(RoomFormRow* row) {
    if (!m_firstRow)
        m_firstRow = row;
    m_layout->addWidget(row);
}

void RoomJoinDialogBase::finishLayout() {
    m_layout->addSpacing(8);
    m_layout->addLayout(roomDialogButtonRow(m_cancel, m_submitButton));
}

void RoomJoinDialogBase::paintEvent(QPaintEvent* event) {
    DialogCard::paintEvent(event);
    if (m_painted || !m_firstRow)
        return;
    m_painted = true;
    QTimer::singleShot(0, m_firstRow->field(), [field = QPointer<AppTextField>(m_firstRow->field())] {
        if (field)
            field->setFocus(Qt::OtherFocusReason);
    });
}

void RoomJoinDialogBase::submit() {
    if (m_submitting || !validate())
        return;
    fireAndForget(handleSubmit(), QStringLiteral("加入房间"));
}

QCoro::Task<> RoomJoinDialogBase::handleSubmit() {
    QPointer<RoomJoinDialogBase> self(this);
    setSubmitting(true);
    try {
        QCoro::Task<> running = runSubmit();
        co_await std::move(running);
    } catch (...) {
        // The join has reported its failure; the dialog only becomes active again.
        if (self)
            self->setSubmitting(false);
        co_return;
    }
    if (self)
        self->closeWith();
}

void RoomJoinDialogBase::setSubmitting(bool submitting) {
    m_submitting = submitting;
    m_submitButton->setLoading(submitting);
}

JoinRoomByIdDialog::JoinRoomByIdDialog(RoomNumberSubmit submit, QWidget* parent)
    : RoomJoinDialogBase(gameIcon(QStringLiteral("meeting_room")), t::kJoinTitle, t::kJoin, parent),
      m_submit(std::move(submit)), m_roomNo(new RoomFormRow(t::kRoomNoLabel, t::kRoomNoHint, false)),
      m_password(new RoomFormRow(t::kPasswordLabel, t::kOptionalPasswordHint, true)) {
    addRow(m_roomNo);
    addRow(m_password);
    finishLayout();
    connect(m_roomNo->field(), &AppTextField::changed, this, [this] { validate(); });
}

JoinRoomByIdDialog* JoinRoomByIdDialog::open(QWidget* context, RoomNumberSubmit submit) {
    return openIn<JoinRoomByIdDialog>(context, std::move(submit), t::kJoinTitle);
}

bool JoinRoomByIdDialog::validate() {
    // The check does not trim: blanks pass and go out as an empty room number.
    m_roomNo->setError(m_roomNo->text().isEmpty() ? std::optional<QString>(t::kRoomNoMissing) : std::nullopt);
    return !m_roomNo->errorText();
}

QCoro::Task<> JoinRoomByIdDialog::runSubmit() {
    return m_submit(m_roomNo->text().trimmed(), textOrNone(m_password->text().trimmed()));
}

PasswordInputDialog::PasswordInputDialog(RoomPasswordSubmit submit, QWidget* parent)
    : RoomJoinDialogBase(gameIcon(QStringLiteral("lock")), t::kPasswordTitle, t::kConfirm, parent),
      m_submit(std::move(submit)), m_password(new RoomFormRow(t::kPasswordLabel, t::kPasswordHint, true)) {
    addRow(m_password);
    finishLayout();
    connect(m_password->field(), &AppTextField::changed, this, [this] { validate(); });
    connect(m_password->field(), &AppTextField::submitted, this, &RoomJoinDialogBase::submit);
}

PasswordInputDialog* PasswordInputDialog::open(QWidget* context, RoomPasswordSubmit submit) {
    return openIn<PasswordInputDialog>(context, std::move(submit), t::kPasswordTitle);
}

bool PasswordInputDialog::validate() {
    m_password->setError(m_password->text().isEmpty() ? std::optional<QString>(t::kPasswordMissing)
                                                      : std::nullopt);
    return !m_password->errorText();
}

QCoro::Task<> PasswordInputDialog::runSubmit() {
    return m_submit(m_password->text().trimmed());
}

QCoro::Task<> showJoinRoomByIdDialog(QWidget* context, RoomNumberSubmit submit) {
    return awaitClosed(JoinRoomByIdDialog::open(context, std::move(submit)));
}

QCoro::Task<> showPasswordInputDialog(QWidget* context, RoomPasswordSubmit submit) {
    return awaitClosed(PasswordInputDialog::open(context, std::move(submit)));
}

} // namespace orvo
