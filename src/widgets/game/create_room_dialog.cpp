#include "widgets/game/create_room_dialog.h"

#include "api/game/game_nodes_api.h"
#include "api/game/game_rooms_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/online_play_control.h"
#include "services/api_service.h"
#include "services/user/user_service.h"
#include "theme/theme_helper.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_check_box.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/theme_watch.h"
#include "widgets/game/game_icons.h"
#include "widgets/game/room_dialog_parts.h"
#include "widgets/game/room_dialog_texts.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/toast_manager.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

namespace orvo {

namespace t = room_dialog_texts;

namespace {

constexpr int kPadding = 24;
constexpr int kButtonHeight = 32;

// A box that lays the text colour at 10 % over its child while the pointer is over it and it is
// enabled; taps run its action only while enabled.
class HoverContainer : public QWidget {
public:
    HoverContainer(QWidget* child, std::function<void()> onTap, qreal radius, QWidget* parent = nullptr)
        : QWidget(parent), m_onTap(std::move(onTap)), m_radius(radius) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(child);
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_Hover);
        applyCursor();
    }

protected:
    void enterEvent(QEnterEvent*) override {
        m_hovered = true;
        update();
    }
    void leaveEvent(QEvent*) override {
        m_hovered = false;
        update();
    }
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::EnabledChange) {
            applyCursor();
            update();
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && isEnabled() &&
            rect().contains(event->position().toPoint()) && m_onTap)
            m_onTap();
    }
    void paintEvent(QPaintEvent*) override {
        if (!m_hovered || !isEnabled())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), m_radius, m_radius);
        p.fillPath(shape, ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.1));
    }

private:
    void applyCursor() { setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor); }

    std::function<void()> m_onTap;
    qreal m_radius;
    bool m_hovered = false;
};

// "取消": the secondary text in a box with a divider-coloured border, half transparent while off.
class CancelBox : public QWidget {
public:
    CancelBox() {
        setFixedHeight(kButtonHeight);
        setMinimumWidth(64);
        followTheme(this);
    }

protected:
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::EnabledChange)
            update();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (!isEnabled())
            p.setOpacity(0.5);
        p.setPen(QPen(ThemeHelper::dividerColor(), 1));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        p.setPen(ThemeHelper::secondaryTextColor());
        QFont f = font();
        f.setPixelSize(14);
        p.setFont(f);
        p.drawText(rect(), Qt::AlignCenter, t::kCancel);
    }
};

// The note beside the relay box; a click toggles the box.
class RelayNote : public ThemedLabel {
public:
    RelayNote(AppCheckBox* box)
        : ThemedLabel(t::kRelayNote, &ThemeHelper::secondaryTextColor, 12), m_box(box) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && m_box->isEnabled())
            m_box->toggle();
    }

private:
    AppCheckBox* m_box;
};

} // namespace

CreateRoomDialog::CreateRoomDialog(QString gameId, QWidget* parent)
    : DialogCard(12, parent), m_gameId(std::move(gameId)),
      m_name(new RoomFormRow(t::kNameLabel, t::kNameHint, false)),
      m_password(new RoomFormRow(t::kPasswordLabel, t::kCreatePasswordHint, true)),
      m_seats(new RoomFormRow(t::kSeatsLabel, t::kSeatsHint, false)), m_relay(new AppCheckBox),
      m_create(roomDialogSubmitButton(t::kCreate, t::kCreating)) {
    setFixedWidth(kRoomDialogWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout->setSpacing(16);
    layout->addWidget(roomDialogTitle(gameIcon(QStringLiteral("add_circle")), t::kCreateTitle));
    layout->addWidget(m_name);
    layout->addWidget(m_password);
    m_seats->field()->setText(QStringLiteral("4"));
    m_seats->field()->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    layout->addWidget(m_seats);

    // The relay row: its label, then the box and its note as one clickable row with a hint.
    auto* relayRow = new QHBoxLayout;
    relayRow->setSpacing(0);
    auto* relayLabel = new ThemedLabel(t::kRelayLabel, &ThemeHelper::textColor, 14);
    relayLabel->setFixedWidth(80);
    relayRow->addWidget(relayLabel);
    auto* toggle = new QWidget;
    toggle->setCursor(Qt::PointingHandCursor);
    auto* toggleLayout = new QHBoxLayout(toggle);
    toggleLayout->setContentsMargins(0, 0, 0, 0);
    toggleLayout->setSpacing(4);
    m_relay->setObjectName(QStringLiteral("relayBox"));
    toggleLayout->addWidget(m_relay);
    m_relayNote = new RelayNote(m_relay);
    toggleLayout->addWidget(m_relayNote);
    relayRow->addWidget(
        new CustomTooltip(toggle, t::kRelayTooltip, CustomTooltipOptions{true, QPoint(0, 16)}));
    relayRow->addStretch(1);
    layout->addLayout(relayRow);

    auto* cancelBox = new CancelBox;
    m_cancel = new HoverContainer(
        cancelBox, [this] { closeWith(); }, 4);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_create->setObjectName(QStringLiteral("createButton"));
    m_create->setOnPressed([this] { create(); });
    layout->addSpacing(8);
    layout->addLayout(roomDialogButtonRow(m_cancel, m_create));

    loadUserNickname();
}

CreateRoomDialog* CreateRoomDialog::open(QWidget* context, const QString& gameId) {
    OverlayHost* host = hostFor(context, t::kCreateTitle);
    if (!host)
        return nullptr;
    auto* dialog = new CreateRoomDialog(gameId);
    host->openModal(dialog);
    return dialog;
}

bool CreateRoomDialog::forceRelay() const {
    return m_relay->isChecked();
}

void CreateRoomDialog::loadUserNickname() {
    try {
        const std::optional<User> user = UserService::instance().getCurrentUser();
        if (user)
            m_name->field()->setText(user->nickname + t::kRoomNameSuffix);
    } catch (const std::exception& e) {
        diag(t::kNicknameFailed + QString::fromUtf8(e.what()));
    }
}

bool CreateRoomDialog::validate() {
    m_name->setError(m_name->text().trimmed().isEmpty() ? std::optional<QString>(t::kNameMissing)
                                                        : std::nullopt);
    m_seats->setError(roomSeatsProblem(m_seats->text()));
    return !m_name->errorText() && !m_seats->errorText();
}

void CreateRoomDialog::create() {
    if (m_creating || !validate())
        return;
    fireAndForget(handleCreateRoom(), t::kCreateTitle);
}

QCoro::Task<> CreateRoomDialog::handleCreateRoom() {
    QPointer<CreateRoomDialog> self(this);
    setCreating(true);
    const QString gameId = m_gameId;
    const QString title = m_name->text().trimmed();
    const QString password = m_password->text().trimmed();
    const qint64 seats = m_seats->text().trimmed().toLongLong();
    const bool forceTcpRelay = forceRelay();
    AppContext& context = AppContext::current();
    GameNodesApi nodes(ApiService::instance());
    GameRoomsApi rooms(ApiService::instance());
    RoomJoinAnswer answer;
    try {
        QCoro::Task<std::optional<GameNode>> choosing = nodes.getBestNode();
        const std::optional<GameNode> node = co_await std::move(choosing);
        if (!node) {
            ToastManager::showError(t::kNoNode);
            if (self)
                self->setCreating(false);
            co_return;
        }
        QCoro::Task<RoomJoinAnswer> creating = rooms.createRoom(gameId, seats, node->id, password, title);
        answer = co_await std::move(creating);
    } catch (...) {
        // The API client has shown the failure; the dialog stays for another try.
        if (self)
            self->setCreating(false);
        throw;
    }
    if (!self || !self->isOpen())
        co_return;
    self->closeWith();
    auto* onlinePlay = context.find<OnlinePlayControl>();
    if (!onlinePlay) {
        diag(QStringLiteral("没有联机服务，无法进入房间 ") + answer.gameRoomId);
        co_return;
    }
    QCoro::Task<bool> joining =
        onlinePlay->initialize(answer.gameRoomId, answer.node, answer.nwid, password, forceTcpRelay, false);
    co_await std::move(joining);
}

void CreateRoomDialog::setCreating(bool creating) {
    m_creating = creating;
    m_create->setLoading(creating);
    m_cancel->setEnabled(!creating);
}

void showCreateRoomDialog(QWidget* context, const QString& gameId) {
    CreateRoomDialog::open(context, gameId);
}

} // namespace orvo
