#include "widgets/game/invite_friend_dialog.h"

#include "api/channel/channel_son_record_api.h"
#include "api/friend/friend_record_api.h"
#include "foundation/async.h"
#include "models/channel/channel.h"
#include "models/friend/friend_info.h"
#include "models/game/game_invite_content.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/channel/server_tree_view.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/theme_watch.h"
#include "widgets/game/room_tools_texts.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/user/friend_list.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace orvo {

namespace t = room_tools_texts;

namespace {

constexpr int kTabLabelSize = 14;
constexpr int kTabSidePadding = 32;
constexpr int kTabHeight = 44;
constexpr int kDividerInset = 8;

// Two tabs sharing the width: the active label and an underline as wide as it in the primary
// colour, a divider under the row 8 px in from the sides, no hover or press colour.
class TabRow : public QWidget {
public:
    TabRow(QStringList labels, std::function<void(int)> onSelect)
        : m_labels(std::move(labels)), m_onSelect(std::move(onSelect)) {
        setFixedHeight(kTabHeight);
        setCursor(Qt::PointingHandCursor);
        followTheme(this);
    }

    int current() const { return m_current; }
    void setCurrent(int index) {
        m_current = index;
        update();
    }

    QSize sizeHint() const override {
        QFont f = font();
        f.setPixelSize(kTabLabelSize);
        const QFontMetrics metrics(f);
        int width = 0;
        for (const QString& label : m_labels)
            width += metrics.horizontalAdvance(label) + 2 * kTabSidePadding;
        return QSize(width, kTabHeight);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || m_labels.isEmpty())
            return;
        const int index = std::clamp(int(event->position().x() * m_labels.size() / std::max(1, width())), 0,
                                     int(m_labels.size()) - 1);
        if (m_onSelect)
            m_onSelect(index);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QFont f = font();
        f.setPixelSize(kTabLabelSize);
        const QFontMetrics metrics(f);
        const qreal tabWidth = qreal(width()) / std::max<qsizetype>(1, m_labels.size());
        for (int i = 0; i < m_labels.size(); ++i) {
            const bool active = i == m_current;
            QFont labelFont = f;
            labelFont.setWeight(active ? QFont::DemiBold : QFont::Normal);
            p.setFont(labelFont);
            p.setPen(active ? ThemeHelper::primaryColor() : ThemeHelper::secondaryTextColor());
            const QRectF box(i * tabWidth, 0, tabWidth, height() - 1);
            p.drawText(box, Qt::AlignCenter, m_labels[i]);
            if (active) {
                const qreal labelWidth = QFontMetrics(labelFont).horizontalAdvance(m_labels[i]);
                p.fillRect(QRectF(box.center().x() - labelWidth / 2, height() - 3, labelWidth, 2),
                           ThemeHelper::primaryColor());
            }
        }
        p.fillRect(QRectF(kDividerInset, height() - 1, width() - 2 * kDividerInset, 1),
                   ThemeHelper::dividerColor());
    }

private:
    QStringList m_labels;
    std::function<void(int)> m_onSelect;
    int m_current = 0;
};

} // namespace

InviteFriendDialog::InviteFriendDialog(GameRoomInfo room, GameRoomUser owner, QWidget* parent)
    : DialogCard(12, parent), m_content(dumpJsonText(gameInviteContent(room, owner))) {
    setObjectName(QStringLiteral("InviteFriendDialog"));
    setFixedSize(kWidth, kHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 16, 12, 8);
    header->addWidget(new ThemedLabel(t::kInviteTitle, &ThemeHelper::textColor, 18, nullptr, QFont::Bold), 1);
    auto* close = new DialogButton(shellIcon(QStringLiteral("close")), 20, &ThemeHelper::iconColor, this);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QAbstractButton::clicked, this, [this] { closeWith(); });
    header->addWidget(close, 0, Qt::AlignTop);
    layout->addLayout(header);

    m_tabs = new TabRow({t::kFromFriends, t::kFromServers}, [this](int index) { setCurrentTab(index); });
    layout->addWidget(m_tabs);

    m_pages = new QStackedWidget;
    m_friends = new FriendList(m_invitedSessionIds, m_invitingSessionIds,
                               [this](const FriendInfo& f) { handleInviteFriend(f); });
    m_servers = new ServerTreeView([this](const ChannelSon& son) { handleInviteServer(son); },
                                   m_invitedChannelSonIds, m_invitingChannelSonIds);
    for (QWidget* page : {static_cast<QWidget*>(m_friends), static_cast<QWidget*>(m_servers)}) {
        auto* frame = new QWidget;
        auto* inner = new QVBoxLayout(frame);
        inner->setContentsMargins(12, 12, 12, 12);
        inner->addWidget(page);
        m_pages->addWidget(frame);
    }
    layout->addWidget(m_pages, 1);
}

InviteFriendDialog* InviteFriendDialog::open(QWidget* context, const GameRoomInfo& room,
                                             const GameRoomUser& owner) {
    OverlayHost* host = hostFor(context, t::kInviteTitle);
    if (!host)
        return nullptr;
    auto* dialog = new InviteFriendDialog(room, owner);
    host->openModal(dialog);
    return dialog;
}

int InviteFriendDialog::currentTab() const {
    return static_cast<TabRow*>(m_tabs)->current();
}

void InviteFriendDialog::setCurrentTab(int index) {
    static_cast<TabRow*>(m_tabs)->setCurrent(index);
    m_pages->setCurrentIndex(index);
}

void InviteFriendDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 12, 12);
    p.fillPath(shape, ThemeHelper::backgroundColor());
}

void InviteFriendDialog::handleInviteFriend(const FriendInfo& friendInfo) {
    const QString id = friendInfo.sessionId;
    if (m_invitingSessionIds.contains(id) || m_invitedSessionIds.contains(id))
        return;
    m_invitingSessionIds.insert(id);
    refreshTargets();
    fireAndForget(sendToFriend(id), QStringLiteral("发送联机邀请"));
}

void InviteFriendDialog::handleInviteServer(const ChannelSon& son) {
    const QString id = son.id;
    if (m_invitingChannelSonIds.contains(id) || m_invitedChannelSonIds.contains(id))
        return;
    m_invitingChannelSonIds.insert(id);
    refreshTargets();
    fireAndForget(sendToChannelSon(id), QStringLiteral("发送联机邀请"));
}

QCoro::Task<> InviteFriendDialog::sendToFriend(QString sessionId) {
    QPointer<InviteFriendDialog> self(this);
    bool sent = false;
    try {
        FriendRecordApi records(ApiService::instance());
        QCoro::Task<> sending = records.sendMessage(m_content, sessionId, t::kInviteType);
        co_await std::move(sending);
        sent = true;
    } catch (...) {
        // The API client has shown its error; the friend can be invited again.
    }
    if (!self)
        co_return;
    m_invitingSessionIds.remove(sessionId);
    if (sent)
        m_invitedSessionIds.insert(sessionId);
    refreshTargets();
}

QCoro::Task<> InviteFriendDialog::sendToChannelSon(QString channelSonId) {
    QPointer<InviteFriendDialog> self(this);
    bool sent = false;
    try {
        ChannelSonRecordApi records(ApiService::instance());
        QCoro::Task<> sending = records.sendMessage(channelSonId, m_content, t::kInviteType);
        co_await std::move(sending);
        sent = true;
    } catch (...) {
        // As for a friend: invitable again.
    }
    if (!self)
        co_return;
    m_invitingChannelSonIds.remove(channelSonId);
    if (sent)
        m_invitedChannelSonIds.insert(channelSonId);
    refreshTargets();
}

void InviteFriendDialog::refreshTargets() {
    m_friends->refreshButtons();
    m_servers->refresh();
}

} // namespace orvo
