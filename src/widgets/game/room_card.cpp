#include "widgets/game/room_card.h"

#include "theme/theme_helper.h"
#include "widgets/form/app_button.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/game/game_colors.h"
#include "widgets/game/game_icons.h"
#include "widgets/game/room_list_texts.h"
#include "widgets/popup/soft_shadow.h"
#include "widgets/user/user_avatar.h"

#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace t = room_list_texts;

namespace {

constexpr int kPadding = 16;
constexpr int kAvatar = 48;
constexpr qreal kRadius = 12;
constexpr int kButtonHeight = 30;

QFont pixelFont(const QFont& base, int size, QFont::Weight weight = QFont::Normal) {
    QFont f = base;
    f.setPixelSize(size);
    f.setWeight(weight);
    return f;
}

} // namespace

RoomCard::RoomCard(const GameRoom& room, std::function<void(const GameRoom&)> onJoin, QWidget* parent)
    : QWidget(parent), m_room(room), m_onJoin(std::move(onJoin)),
      m_avatar(new UserAvatar(room.headPortrait, kAvatar, true, {}, QStringLiteral("person"), this)),
      m_join(new AppButton(t::kJoin, this)), m_lockIcon(gameIcon(QStringLiteral("lock"))),
      m_peopleIcon(gameIcon(QStringLiteral("people"))), m_openIcon(gameIcon(QStringLiteral("check_circle"))),
      m_closedIcon(gameIcon(QStringLiteral("cancel"))) {
    m_join->setObjectName(QStringLiteral("joinButton"));
    m_join->setButtonHeight(kButtonHeight);
    m_join->setLoadingText({});
    m_join->setOnPressed([this] {
        if (m_room.isAllowJoin && !m_joining && m_onJoin)
            m_onJoin(m_room);
    });
    followTheme(this);
}

void RoomCard::setRoom(const GameRoom& room) {
    m_room = room;
    m_avatar->setImageUrl(room.headPortrait);
    update();
}

void RoomCard::setJoining(bool joining) {
    m_joining = joining;
    m_join->setLoading(joining);
}

QString RoomCard::membersText() const {
    return QStringLiteral("%1/%2").arg(m_room.joinCount).arg(m_room.maxHeadcount) + t::kPlayersSuffix;
}

QString RoomCard::statusText() const {
    return m_room.isAllowJoin ? t::kAllowJoin : t::kNoJoin;
}

void RoomCard::resizeEvent(QResizeEvent*) {
    layoutChildren();
}

void RoomCard::layoutChildren() {
    m_avatar->setGeometry(kPadding, kPadding, kAvatar, kAvatar);
    const QSize button = m_join->sizeHint();
    const int w = qMax(button.width(), 60);
    m_join->setGeometry(width() - kPadding - w, height() - kPadding - kButtonHeight, w, kButtonHeight);
}

void RoomCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(2, 1, -2, -4);
    paintSoftShadow(p, card, kRadius, SoftShadow{QColor(0, 0, 0, 40), 6, QPointF(0, 3)});
    QPainterPath shape;
    shape.addRoundedRect(card, kRadius, kRadius);
    p.fillPath(shape, ThemeHelper::cardColor());

    // Title row beside the avatar, with the lock at its end.
    const qreal textLeft = kPadding + kAvatar + 8;
    const qreal right = width() - kPadding;
    const QFont titleFont = pixelFont(font(), 15, QFont::Bold);
    const QFontMetricsF titleMetrics(titleFont);
    const qreal lockRoom = m_room.hasPassword() ? 14 + 6 : 0;
    const qreal titleWidth = qMax<qreal>(0, right - textLeft - lockRoom);
    const QString title = titleMetrics.elidedText(m_room.title, Qt::ElideRight, titleWidth);
    const qreal titleTop = kPadding + (kAvatar / 2.0 - titleMetrics.height()) / 2 + 2;
    p.setFont(titleFont);
    p.setPen(ThemeHelper::textColor());
    p.drawText(QRectF(textLeft, titleTop, titleWidth, titleMetrics.height()),
               Qt::AlignLeft | Qt::AlignVCenter, title);
    if (m_room.hasPassword()) {
        const qreal x = textLeft + titleMetrics.horizontalAdvance(title) + 6;
        m_lockIcon.paint(p, QRectF(x, titleTop + (titleMetrics.height() - 14) / 2, 14, 14),
                         ThemeHelper::secondaryTextColor());
    }

    // Members under the title, 8 below it.
    const QFont membersFont = pixelFont(font(), 13);
    const QFontMetricsF membersMetrics(membersFont);
    const qreal membersTop = titleTop + titleMetrics.height() + 8;
    m_peopleIcon.paint(p, QRectF(textLeft, membersTop + (membersMetrics.height() - 14) / 2, 14, 14),
                       ThemeHelper::secondaryTextColor());
    p.setFont(membersFont);
    p.setPen(ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.7));
    p.drawText(QRectF(textLeft + 18, membersTop, right - textLeft - 18, membersMetrics.height()),
               Qt::AlignLeft | Qt::AlignVCenter, membersText());

    // The door's state at the bottom left.
    const QColor status = m_room.isAllowJoin ? game_colors::kGood : game_colors::kPoor;
    const QFont chipFont = pixelFont(font(), 12, QFont::Medium);
    const QFontMetricsF chipMetrics(chipFont);
    const QString chipText = statusText();
    const qreal chipHeight = 24;
    const QRectF chip(kPadding, height() - kPadding - kButtonHeight + (kButtonHeight - chipHeight) / 2,
                      8 + 12 + 4 + chipMetrics.horizontalAdvance(chipText) + 8, chipHeight);
    QPainterPath chipShape;
    chipShape.addRoundedRect(chip.adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    p.fillPath(chipShape, ThemeHelper::withOpacity(status, 0.15));
    p.setPen(QPen(status, 1));
    p.drawPath(chipShape);
    (m_room.isAllowJoin ? m_openIcon : m_closedIcon)
        .paint(p, QRectF(chip.left() + 8, chip.center().y() - 6, 12, 12), status);
    p.setFont(chipFont);
    p.setPen(status);
    p.drawText(QRectF(chip.left() + 24, chip.top(), chip.width() - 28, chip.height()), Qt::AlignVCenter,
               chipText);
}

} // namespace orvo
