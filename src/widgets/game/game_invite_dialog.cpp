#include "widgets/game/game_invite_dialog.h"

#include "api/game/game_rooms_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/navigator.h"
#include "foundation/online_play_control.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "utils/translations.h"
#include "widgets/dialogs/dialog_icon.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/form/flat_text_button.h"
#include "widgets/form/theme_watch.h"
#include "widgets/game/game_icons.h"
#include "widgets/game/room_tools_texts.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/user/user_avatar.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

namespace orvo {

namespace t = room_tools_texts;

namespace {

constexpr int kPadding = 20;

// The room's facts: the background colour inside a 1 px divider-coloured outline.
class InfoBox : public QWidget {
public:
    InfoBox() { followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shape;
        shape.addRoundedRect(box, 8, 8);
        p.fillPath(shape, ThemeHelper::backgroundColor());
        p.setPen(QPen(ThemeHelper::dividerColor(), 1));
        p.drawPath(shape);
    }
};

} // namespace

GameInviteDialog::GameInviteDialog(SharedRoomInfo room, QWidget* parent)
    : DialogCard(12, parent), m_room(std::move(room)) {
    setObjectName(QStringLiteral("GameInviteDialog"));
    setFixedWidth(kWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout->setSpacing(0);

    auto* title = new QHBoxLayout;
    title->setSpacing(12);
    title->addWidget(
        new DialogIcon(gameIcon(QStringLiteral("sports_esports")), 24, &ThemeHelper::primaryColor));
    title->addWidget(new ThemedLabel(t::kInviteTitle, &ThemeHelper::textColor, 16, nullptr, QFont::Bold));
    title->addStretch(1);
    layout->addLayout(title);
    layout->addSpacing(20);

    auto* inviter = new QHBoxLayout;
    inviter->setSpacing(12);
    inviter->addWidget(new UserAvatar(m_room.headPortrait, 40));
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    auto* nickname = new ThemedLabel(m_room.nickname, &ThemeHelper::textColor, 14, nullptr, QFont::Bold);
    nickname->setTextFormat(Qt::PlainText);
    nickname->setObjectName(QStringLiteral("nickname"));
    names->addWidget(nickname);
    auto* code =
        new ThemedLabel(QStringLiteral("#") + m_room.nicknameCode, &ThemeHelper::secondaryTextColor, 12);
    code->setTextFormat(Qt::PlainText);
    names->addWidget(code);
    inviter->addLayout(names, 1);
    layout->addLayout(inviter);
    layout->addSpacing(16);

    auto* box = new InfoBox;
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(12, 12, 12, 12);
    rows->setSpacing(8);
    const QList<QPair<QString, QString>> facts = {
        {t::kRoomNameLabel, m_room.gameRoomName},
        {t::kRoomCountLabel, QString::number(m_room.joinCount) + u'/' + QString::number(m_room.maxHeadcount)},
        {t::kRoomNoLabel, m_room.roomNo},
        {t::kGameNameLabel, m_room.gameName},
    };
    for (const auto& [label, value] : facts) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(new ThemedLabel(label, &ThemeHelper::secondaryTextColor, 14));
        auto* shown = new ThemedLabel(value, &ThemeHelper::textColor, 14);
        shown->setTextFormat(Qt::PlainText);
        shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        shown->setWordWrap(true);
        m_values << shown;
        row->addWidget(shown, 1);
        rows->addLayout(row);
    }
    layout->addWidget(box);
    layout->addSpacing(24);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    m_cancel = new FlatTextButton(Translations::t(t::kCancelKey));
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_cancel->setColor([this] {
        return m_cancel->isEnabled() ? ThemeHelper::secondaryTextColor() : ThemeHelper::disabledColor();
    });
    m_cancel->setOnPressed([this] {
        if (!m_joining)
            closeWith(false);
    });
    buttons->addWidget(m_cancel);
    m_join = new AppButton(t::kJoinRoom);
    m_join->setObjectName(QStringLiteral("joinButton"));
    m_join->setLoadingText(t::kJoining);
    m_join->setOnPressed([this] { join(); });
    buttons->addWidget(m_join);
    layout->addLayout(buttons);
}

GameInviteDialog* GameInviteDialog::open(QWidget* context, SharedRoomInfo room) {
    OverlayHost* host = hostFor(context, t::kInviteTitle);
    if (!host)
        return nullptr;
    auto* dialog = new GameInviteDialog(std::move(room));
    ModalOptions options;
    options.barrierDismissible = false;
    host->openModal(dialog, options);
    return dialog;
}

QStringList GameInviteDialog::infoValues() const {
    QStringList values;
    for (QWidget* value : m_values)
        values << static_cast<QLabel*>(value)->text();
    return values;
}

void GameInviteDialog::join() {
    if (m_joining)
        return;
    setJoining(true);
    fireAndForget(handleJoinRoom(), t::kJoinRoom);
}

QCoro::Task<> GameInviteDialog::handleJoinRoom() {
    QPointer<GameInviteDialog> self(this);
    const SharedRoomInfo room = m_room;
    AppContext& context = AppContext::current();
    bool joined = false;
    try {
        GameRoomsApi rooms(ApiService::instance());
        QCoro::Task<> verifying = rooms.joinRoomVerify(room.id, room.password);
        co_await std::move(verifying);
        auto* onlinePlay = context.find<OnlinePlayControl>();
        if (!onlinePlay)
            throw std::runtime_error("online play is not available");
        QCoro::Task<bool> joining = onlinePlay->initialize(room.id, room.node, room.nwid, room.password);
        joined = co_await std::move(joining);
    } catch (...) {
        // The API client or the session has reported the failure.
        if (!self)
            co_return;
        self->setJoining(false);
        if (auto* navigator = context.find<Navigator>())
            navigator->go(QStringLiteral("/games/hot-game"),
                          QVariantMap{{QStringLiteral("className"), t::kHotGames}});
        co_return;
    }
    if (!self)
        co_return;
    if (!joined) {
        self->setJoining(false);
        co_return;
    }
    self->closeWith(true);
}

void GameInviteDialog::setJoining(bool joining) {
    m_joining = joining;
    m_join->setLoading(joining);
    m_join->setEnabled(!joining);
    m_cancel->setEnabled(!joining);
}

} // namespace orvo
