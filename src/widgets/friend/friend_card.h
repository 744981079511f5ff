#pragma once

#include "widgets/card_grid_view.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <optional>

class QPainter;

namespace orvo {

// One control of a friend card: a 22 × 22 round icon button.
struct FriendCardAction {
    enum class Kind { Message, Delete };
    Kind kind;
    QString tooltip;
    int id() const { return static_cast<int>(kind); }
};

// The action buttons of friend cards, painted: the message button (an outlined message icon in
// the primary colour on the primary colour at alpha 51, "发送消息") and the delete button (an
// outlined person-remove icon in the error colour on the error colour at alpha 51, "删除好友").
class FriendCardActions {
public:
    static constexpr int kSize = 22;
    static constexpr int kIconSize = 16;
    static constexpr int kGap = 4;

    static FriendCardAction messageButton();
    static FriendCardAction deleteButton();
    // The boxes of `actions` side by side with 4 px between neighbours, ending at the right of
    // `row` and centred in its height; an empty list gives an empty list.
    static QList<QRect> createActionGroup(const QList<FriendCardAction>& actions, const QRect& row);
    // The width of the group.
    static int groupWidth(int count);
    static void paint(QPainter& painter, const FriendCardAction& action, const QRect& box, bool hovered,
                      bool pressed);
};

// What one friend card shows.
struct FriendCardData {
    QString name;
    QString subtitle;
    std::optional<QString> avatar; // none or empty: the default avatar
    std::optional<bool> online;    // none: no status dot
    QColor hoverColor;
    QList<FriendCardAction> actions;
};

// The friend card of the friend grids, painted: a rounded card (radius 16, a faint divider
// border) filled with the hover colour under the pointer, else the card colour; in one row the
// 40 px avatar with its status dot, the bold name over the subtitle, and the actions at the end.
class FriendCard {
public:
    static constexpr int kRadius = 16;
    static constexpr int kPaddingX = 12;
    static constexpr int kPaddingY = 10;
    static constexpr int kAvatarSize = 40;
    static constexpr int kContentHeight = 56;

    static void paint(QPainter& painter, const QRect& rect, const FriendCardData& data,
                      const CardState& state);
    // The action boxes of a card at `rect`, with the actions' ids.
    static QList<CardButton> buttons(const QRect& rect, const FriendCardData& data);
    // The avatar's box in a card at `rect`.
    static QRect avatarRect(const QRect& rect);
};

} // namespace orvo
