#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>

class QPainter;

namespace orvo {

// The small line icons of the account screens (sign-in, captcha, user card, badges, channel
// chips, the chat header, the friend centre). Drawn from the client's own SVG resources and tinted with one
// colour.
enum class AccountIcon {
    Person,
    Group,
    PersonOff,
    Lock,
    Eye,
    EyeOff,
    GiftCard,
    Close,
    Chat,
    Block,
    Error,
    GamePad,
    Plus,
    Edit,
    Image,
    BrokenImage,
    Check,
    NotificationsOff,
    ArrowRight,
    Refresh,
    Shield,
    Headset,
    PersonAdd,
    PersonRemove,
    AddCircle,
    Message,
    Mail,
    ErrorOutline,
    Search,
    SearchOff,
    Delete,
    Call,
    Videocam,
    ScreenShare,
    GroupAdd,
    GroupOutline,
    Logout,
};

class AccountIcons {
public:
    // The icon `size` logical pixels square in `color`, for a device pixel ratio of `dpr`.
    // Black parts of the source take the colour, white parts are cut out. Cached.
    static QPixmap pixmap(AccountIcon icon, int size, const QColor& color, qreal dpr = 1.0);
    // Draws the icon centred in `rect`, as large as the rect's smaller side.
    static void paint(QPainter& painter, const QRectF& rect, AccountIcon icon, const QColor& color);
    // The resource path of an icon, e.g. ":/icons/account/person.svg".
    static QString resourcePath(AccountIcon icon);
};

} // namespace orvo
