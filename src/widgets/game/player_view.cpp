#include "widgets/game/player_view.h"

#include "theme/pixel_font.h"
#include "theme/theme_helper.h"
#include "utils/image_loader.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/game/game_colors.h"
#include "widgets/game/latency_status_tooltip.h"
#include "widgets/game/player_latency.h"
#include "widgets/game/player_texts.h"
#include "widgets/game/room_icons.h"
#include "widgets/game/room_members_model.h"
#include "widgets/popup/anchored_popup.h"
#include "widgets/popup/popup_overlay_controller.h"
#include "widgets/popup/popup_panel.h"
#include "widgets/popup/rect_tooltip.h"
#include "widgets/thin_scroll_bar.h"
#include "widgets/toast_manager.h"
#include "widgets/user/user_profile_card.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace t = player_texts;

namespace {

constexpr int kCardWidth = 280;
constexpr int kPanelGap = 8;
constexpr int kLatencyIcon = 14;
constexpr int kActionIcon = 18;

// Right of `target` (viewport coordinates, moved into the overlay by the anchor's offset), kept
// inside the overlay.
AnchoredPopup::Placer besides(QRect target) {
    return [target](const QRect& anchor, const QSize& box, const QRect& bounds) {
        const QRect at = target.translated(anchor.topLeft());
        QRect placed(QPoint(at.right() + 1 + kPanelGap, at.top()), box);
        if (placed.right() > bounds.right())
            placed.moveRight(at.left() - kPanelGap);
        placed.moveBottom(qMin(placed.bottom(), bounds.bottom()));
        placed.moveLeft(qMax(placed.left(), bounds.left()));
        placed.moveTop(qMax(placed.top(), bounds.top()));
        return placed;
    };
}

QFont latencyFont() {
    return pixelFont(12, QFont::Medium);
}

bool clickable(PlayerPart part) {
    switch (part) {
    case PlayerPart::Avatar:
    case PlayerPart::Ip:
    case PlayerPart::Transfer:
    case PlayerPart::Kick:
    case PlayerPart::Invite:
        return true;
    default:
        return false;
    }
}

} // namespace

PlayerView::PlayerView(RoomMembersModel& model, PlayerViewActions actions, QWidget* parent)
    : QListView(parent), m_model(model), m_actions(std::move(actions)),
      m_hint(new RectTooltip(viewport(), CustomTooltipOptions{true, QPoint(0, 6)})),
      m_latencyPopup(new AnchoredPopup(viewport(), this)), m_cardPopup(new AnchoredPopup(viewport(), this)),
      m_cardController(new PopupOverlayController(this)) {
    setModel(&m_model);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    setUniformItemSizes(true);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    useThinScrollBars(this);
    followTheme(this, [this] {
        m_icons.clear();
        viewport()->update();
    });
    connect(&ImageLoader::instance(), &ImageLoader::loaded, viewport(), qOverload<>(&QWidget::update));

    // A member that leaves, or a new order, takes the panels with it; a newer latency refreshes
    // the open panel.
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] {
        hideLatencyPanel();
        m_cardPopup->close();
    });
    connect(&m_model, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (m_model.rowOf(m_latencyUser) < 0)
            hideLatencyPanel();
        if (m_model.rowOf(m_cardUser) < 0)
            m_cardPopup->close();
    });
    connect(&m_model, &RoomMembersModel::memberReplaced, this, [this](int row) {
        update(m_model.index(row));
        refreshLatencyPanel();
    });

    m_cardController->setCallbacks(
        this, [this] { openCard(m_pendingCardRow); }, [this] { m_cardPopup->close(); });
    connect(m_cardPopup, &AnchoredPopup::closed, this, [this] {
        m_cardUser.clear();
        m_cardController->markHidden();
    });
    connect(m_cardPopup, &AnchoredPopup::outsideTapped, m_cardPopup, &AnchoredPopup::close);
    connect(m_latencyPopup, &AnchoredPopup::closed, this, [this] { m_latencyUser.clear(); });
}

PlayerView::~PlayerView() = default;

bool PlayerView::showsActions(const GameRoomUser& member) const {
    return !member.isOwner() && m_actions.canShowPlayerActions && m_actions.canShowPlayerActions(member);
}

QRect PlayerView::partRect(int row, PlayerPart part) const {
    if (row < 0 || row >= m_model.rowCount())
        return {};
    const QRect cell = visualRect(m_model.index(row));
    if (m_model.isInviteRow(row))
        return part == PlayerPart::Invite ? inviteRect(cell) : QRect();
    const PlayerCellLayout l = cellLayout(cell, m_model.member(row));
    switch (part) {
    case PlayerPart::Avatar:
        return l.avatar;
    case PlayerPart::Ip:
        return l.ip;
    case PlayerPart::Latency:
        return l.latency;
    case PlayerPart::RelayMark:
        return l.relayMark;
    case PlayerPart::OwnerMark:
        return l.ownerMark;
    case PlayerPart::Transfer:
        return l.transfer;
    case PlayerPart::Kick:
        return l.kick;
    case PlayerPart::None:
    case PlayerPart::Invite:
        break;
    }
    return {};
}

PlayerPart PlayerView::partAt(const QPoint& at, int* row) const {
    const QModelIndex index = indexAt(at);
    *row = index.isValid() ? index.row() : -1;
    if (!index.isValid())
        return PlayerPart::None;
    if (m_model.isInviteRow(index.row()))
        return inviteRect(visualRect(index)).contains(at) ? PlayerPart::Invite : PlayerPart::None;
    // The relay mark lies inside the latency cell and wins there.
    for (PlayerPart part : {PlayerPart::Avatar, PlayerPart::Ip, PlayerPart::RelayMark, PlayerPart::Latency,
                            PlayerPart::OwnerMark, PlayerPart::Transfer, PlayerPart::Kick})
        if (partRect(index.row(), part).contains(at))
            return part;
    return PlayerPart::None;
}

void PlayerView::activate(int row, PlayerPart part) {
    if (row < 0 || row >= m_model.rowCount())
        return;
    if (part == PlayerPart::Invite) {
        invite();
        return;
    }
    if (m_model.isInviteRow(row))
        return;
    const GameRoomUser member = m_model.member(row);
    switch (part) {
    case PlayerPart::Avatar:
        toggleProfileCard(row);
        break;
    case PlayerPart::Ip:
        if (member.virtualIp) {
            QGuiApplication::clipboard()->setText(*member.virtualIp);
            ToastManager::showSuccess(t::kIpCopied);
        }
        break;
    case PlayerPart::Transfer:
        if (showsActions(member) && m_actions.onTransferOwnership)
            m_actions.onTransferOwnership(member.userId);
        break;
    case PlayerPart::Kick:
        if (showsActions(member) && m_actions.onKick)
            m_actions.onKick(member.userId);
        break;
    default:
        break;
    }
}

void PlayerView::invite() {
    for (const GameRoomUser& m : m_model.members())
        if (m.isOwner()) {
            if (m_actions.onInvite)
                m_actions.onInvite(m);
            return;
        }
    ToastManager::showError(t::kNoOwnerToInvite);
}

LatencyStatusTooltip* PlayerView::latencyPanel() const {
    if (!m_latencyPopup->isOpen() || !m_latencyPopup->panel())
        return nullptr;
    return qobject_cast<LatencyStatusTooltip*>(m_latencyPopup->panel()->content());
}

void PlayerView::showLatencyPanel(int row) {
    if (row < 0 || row >= m_model.memberCount())
        return;
    const GameRoomUser& m = m_model.member(row);
    if (m_latencyPopup->isOpen() && m_latencyUser == m.userId)
        return;
    const LatencyPanelLines lines = latencyPanelLines(m.latency, m.isDirectMode, m.isOwner());
    AnchoredPopup::Options options;
    options.closeOnOutsideTap = false;
    options.width = LatencyStatusTooltip::kWidth;
    m_hint->hide();
    if (m_latencyPopup->open(new LatencyStatusTooltip(lines), besides(partRect(row, PlayerPart::Latency)),
                             options))
        m_latencyUser = m.userId;
}

void PlayerView::hideLatencyPanel() {
    m_latencyPopup->close();
}

void PlayerView::refreshLatencyPanel() {
    LatencyStatusTooltip* panel = latencyPanel();
    const int row = m_model.rowOf(m_latencyUser);
    if (!panel || row < 0)
        return;
    const GameRoomUser& m = m_model.member(row);
    const LatencyPanelLines lines = latencyPanelLines(m.latency, m.isDirectMode, m.isOwner());
    const LatencyPanelLines& shown = panel->lines();
    if (shown.value != lines.value || shown.relayed != lines.relayed || shown.level != lines.level)
        panel->setLines(lines);
}

void PlayerView::toggleProfileCard(int row) {
    if (row < 0 || row >= m_model.memberCount())
        return;
    const bool same = m_cardPopup->isOpen() && m_cardUser == m_model.member(row).userId;
    if (m_cardPopup->isOpen())
        m_cardController->hideOverlay();
    if (same)
        return;
    m_pendingCardRow = row;
    m_cardController->showOverlay();
}

void PlayerView::openCard(int row) {
    if (row < 0 || row >= m_model.memberCount())
        return;
    const GameRoomUser& m = m_model.member(row);
    UserProfileCardOptions options;
    options.userId = m.userId;
    options.showActions = true;
    options.showOnlineState = true;
    options.popupController = m_cardController;
    auto* card = new UserProfileCard(std::move(options));
    card->setFixedWidth(kCardWidth);
    AnchoredPopup::Options popupOptions;
    popupOptions.width = kCardWidth;
    if (m_cardPopup->open(card, besides(partRect(row, PlayerPart::Avatar)), popupOptions))
        m_cardUser = m.userId;
    else
        m_cardController->markHidden();
}

QString PlayerView::hintFor(int row, PlayerPart part) const {
    switch (part) {
    case PlayerPart::Ip:
        return t::kClickToCopy;
    case PlayerPart::RelayMark:
        return t::kRelayHint;
    case PlayerPart::OwnerMark:
        return t::kOwner;
    case PlayerPart::Transfer:
        return t::kTransfer;
    case PlayerPart::Kick:
        return t::kKick;
    case PlayerPart::Invite:
        return t::kInvite;
    default:
        break;
    }
    Q_UNUSED(row);
    return {};
}

void PlayerView::setHover(int row, PlayerPart part) {
    if (row == m_hoverRow && part == m_hoverPart)
        return;
    const int before = m_hoverRow;
    m_hoverRow = row;
    m_hoverPart = part;
    for (int r : {before, row})
        if (r >= 0 && r < m_model.rowCount())
            viewport()->update(visualRect(m_model.index(r)));
    viewport()->setCursor(clickable(part) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (m_hint->isShown() && !m_hint->anchorRect().contains(viewport()->mapFromGlobal(QCursor::pos())))
        m_hint->hide();
    if (part == PlayerPart::Latency || part == PlayerPart::RelayMark)
        showLatencyPanel(row);
    else
        hideLatencyPanel();
}

void PlayerView::mouseMoveEvent(QMouseEvent* event) {
    int row = -1;
    const PlayerPart part = partAt(event->position().toPoint(), &row);
    setHover(row, part);
    if (m_hint->isShown() && !m_hint->anchorRect().contains(event->position().toPoint()))
        m_hint->hide();
}

void PlayerView::mousePressEvent(QMouseEvent* event) {
    m_hint->hide();
    event->accept();
}

void PlayerView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    int row = -1;
    const PlayerPart part = partAt(event->position().toPoint(), &row);
    activate(row, part);
}

bool PlayerView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const QPoint at = static_cast<QHelpEvent*>(event)->pos();
        int row = -1;
        const PlayerPart part = partAt(at, &row);
        const QString message = hintFor(row, part);
        if (message.isEmpty() || part == PlayerPart::Latency)
            m_hint->hide();
        else
            m_hint->showFor(partRect(row, part), message);
        return true;
    }
    if (event->type() == QEvent::Leave) {
        m_hint->hide();
        setHover(-1, PlayerPart::None);
    }
    return QListView::viewportEvent(event);
}

const QPixmap& PlayerView::icon(const QString& name, int size, const QColor& color) const {
    const qreal ratio = devicePixelRatioF();
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(name).arg(size).arg(color.rgba()).arg(ratio);
    auto it = m_icons.find(key);
    if (it == m_icons.end()) {
        TintedIcon tinted(roomIcon(name));
        it = m_icons.insert(key, tinted.pixmap(QSize(size, size), color, ratio));
    }
    return *it;
}

int PlayerView::latencyWidth(const GameRoomUser& member) {
    const QFontMetrics metrics(latencyFont());
    const bool on = latencyLevel(member.latency) != LatencyLevel::Offline;
    int width = metrics.horizontalAdvance(latencyCellText(member.latency));
    if (on)
        width += kLatencyIcon + 4;
    if (showsRelayMark(member))
        width += kLatencyIcon + 4;
    return width;
}

void PlayerView::paintLatency(QPainter& p, const PlayerCellLayout& cell, const GameRoomUser& member,
                              Qt::Alignment align) const {
    const LatencyLevel level = latencyLevel(member.latency);
    const QColor color = latencyLevelColor(level);
    const QFont font = latencyFont();
    const QFontMetrics metrics(font);
    const QString text = latencyCellText(member.latency);
    const int width = latencyWidth(member);
    const QRect& box = cell.latency;
    int x = align & Qt::AlignHCenter ? box.left() + (box.width() - width) / 2
                                     : (align & Qt::AlignRight ? box.right() + 1 - width : box.left());
    const int iconTop = box.top() + (box.height() - kLatencyIcon) / 2;
    if (level != LatencyLevel::Offline) {
        p.drawPixmap(QPoint(x, iconTop), icon(QStringLiteral("signal"), kLatencyIcon, color));
        x += kLatencyIcon + 4;
    }
    p.setFont(font);
    p.setPen(color);
    const int textWidth = metrics.horizontalAdvance(text);
    p.drawText(QRect(x, box.top(), textWidth + 1, box.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
    if (!cell.relayMark.isEmpty())
        p.drawPixmap(cell.relayMark.topLeft(),
                     icon(QStringLiteral("sync"), kLatencyIcon, game_colors::kFair));
}

void PlayerView::paintOwnerMark(QPainter& p, const PlayerCellLayout& cell, const GameRoomUser& member) const {
    if (member.isOwner() && !cell.ownerMark.isEmpty())
        p.drawPixmap(cell.ownerMark.topLeft(),
                     icon(QStringLiteral("medal"), cell.ownerMark.width(), game_colors::kFair));
}

void PlayerView::paintActions(QPainter& p, int row, const PlayerCellLayout& cell) const {
    const PlayerPart hovered = hoveredPart(row);
    const auto button = [&](const QRect& r, const QString& name, const QColor& color, bool isHovered) {
        if (r.isEmpty())
            return;
        if (isHovered) {
            p.setPen(Qt::NoPen);
            p.setBrush(ThemeHelper::withOpacity(color, 0.15));
            p.drawRoundedRect(r, 4, 4);
        }
        const QPoint at(r.left() + (r.width() - kActionIcon) / 2, r.top() + (r.height() - kActionIcon) / 2);
        p.drawPixmap(at, icon(name, kActionIcon, color));
    };
    button(cell.transfer, QStringLiteral("swap"), game_colors::kFair, hovered == PlayerPart::Transfer);
    button(cell.kick, QStringLiteral("person_remove"), game_colors::kPoor, hovered == PlayerPart::Kick);
}

void PlayerView::paintInviteIcon(QPainter& p, const QRect& rect, bool hovered) const {
    constexpr int kCircle = 44;
    const QRect circle(rect.center().x() - kCircle / 2 + 1, rect.center().y() - kCircle / 2 + 1, kCircle,
                       kCircle);
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::withOpacity(ThemeHelper::primaryColor(), hovered ? 0.28 : 0.16));
    p.drawEllipse(circle);
    constexpr int kIcon = 22;
    p.drawPixmap(QPoint(circle.center().x() - kIcon / 2 + 1, circle.center().y() - kIcon / 2 + 1),
                 icon(QStringLiteral("person_add"), kIcon, ThemeHelper::primaryColor()));
}

} // namespace orvo
