#include "widgets/game/edit_room_dialog.h"

#include "api/game/game_rooms_api.h"
#include "foundation/async.h"
#include "services/api_service.h"
#include "utils/error_text.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_text_field.h"
#include "widgets/game/game_icons.h"
#include "widgets/game/room_dialog_parts.h"
#include "widgets/game/room_tools_texts.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/toast_manager.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace orvo {

namespace t = room_tools_texts;

namespace {

constexpr int kPadding = 20;

} // namespace

EditRoomDialog::EditRoomDialog(GameRoomInfo room, QWidget* parent)
    : DialogCard(8, parent), m_room(std::move(room)),
      m_name(new RoomFormRow(t::kEditNameLabel, t::kEditNameHint, false)),
      m_password(new RoomFormRow(t::kEditPasswordLabel, t::kEditPasswordHint, true)),
      m_seats(new RoomFormRow(t::kEditSeatsLabel, t::kEditSeatsHint, false)),
      m_cancel(roomDialogCancelButton()), m_save(roomDialogSubmitButton(t::kSave, t::kSaving)) {
    setObjectName(QStringLiteral("EditRoomDialog"));
    setFixedWidth(kRoomDialogWidth);
    setOutlined(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout->setSpacing(0);
    layout->addWidget(roomDialogTitle(gameIcon(QStringLiteral("edit")), t::kEditTitle));
    layout->addSpacing(24);
    m_name->field()->setText(m_room.gameRoomName.value_or(QString()));
    m_seats->field()->setText(QString::number(m_room.maxHeadcount));
    m_seats->field()->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    layout->addWidget(m_name);
    layout->addSpacing(16);
    layout->addWidget(m_password);
    layout->addSpacing(16);
    layout->addWidget(m_seats);
    layout->addSpacing(24);

    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_cancel->setOnPressed([this] {
        if (!m_saving)
            closeWith(false);
    });
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_save->setOnPressed([this] { save(); });
    layout->addLayout(roomDialogButtonRow(m_cancel, m_save));
}

EditRoomDialog* EditRoomDialog::open(QWidget* context, const GameRoomInfo& room) {
    OverlayHost* host = hostFor(context, t::kEditTitle);
    if (!host)
        return nullptr;
    auto* dialog = new EditRoomDialog(room);
    ModalOptions options;
    options.dismissResult = false;
    host->openModal(dialog, options);
    return dialog;
}

bool EditRoomDialog::validate() {
    m_name->setError(m_name->text().trimmed().isEmpty() ? std::optional<QString>(t::kEditNameHint)
                                                        : std::nullopt);
    m_seats->setError(roomSeatsProblem(m_seats->text()));
    return !m_name->errorText() && !m_seats->errorText();
}

void EditRoomDialog::save() {
    if (m_saving || !validate())
        return;
    fireAndForget(handleSave(), t::kEditTitle);
}

QCoro::Task<> EditRoomDialog::handleSave() {
    QPointer<EditRoomDialog> self(this);
    setSaving(true);
    const QString title = m_name->text().trimmed();
    const QString typedPassword = m_password->text().trimmed();
    const std::optional<QString> password =
        typedPassword.isEmpty() ? std::nullopt : std::optional<QString>(typedPassword);
    const qint64 seats = m_seats->text().trimmed().toLongLong();
    try {
        GameRoomsApi rooms(ApiService::instance());
        QCoro::Task<> updating = rooms.updateRoom(m_room.id, seats, password, title);
        co_await std::move(updating);
    } catch (...) {
        const QString problem = errorText(std::current_exception());
        if (!self || !self->isOpen())
            co_return;
        self->setSaving(false);
        showConfirmDialog(self, t::kNotice, problem);
        co_return;
    }
    if (!self || !self->isOpen())
        co_return;
    ToastManager::showSuccess(t::kEditSaved);
    self->closeWith(true);
}

void EditRoomDialog::setSaving(bool saving) {
    m_saving = saving;
    m_save->setLoading(saving);
    m_save->setEnabled(!saving);
    m_cancel->setEnabled(!saving);
}

QCoro::Task<bool> showEditRoomDialog(QWidget* context, GameRoomInfo room) {
    return closedWithTrue(EditRoomDialog::open(context, room));
}

} // namespace orvo
