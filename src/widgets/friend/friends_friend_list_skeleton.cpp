#include "widgets/friend/friends_friend_list_skeleton.h"

#include "app/app_context.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"

#include <QPainter>

namespace orvo::friends {

namespace {

constexpr qreal kAvatar = 36;
constexpr qreal kPadding = 16;
constexpr qreal kNameWidths[] = {120, 88, 150};

} // namespace

FriendListSkeleton::FriendListSkeleton(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (AppContext::hasCurrent())
        if (auto* theme = AppContext::current().find<ThemeProvider>())
            connect(theme, &ThemeProvider::changed, this, qOverload<>(&QWidget::update));
}

FriendListSkeleton::Row FriendListSkeleton::row(int index) const {
    const qreal top = index * kRowHeight;
    const qreal middle = top + kRowHeight / 2.0;
    const qreal textLeft = kPadding + kAvatar + 12;
    Row r;
    r.avatar = QRectF(kPadding, middle - kAvatar / 2, kAvatar, kAvatar);
    r.name = QRectF(textLeft, middle - 14, kNameWidths[index % 3], 12);
    r.code = QRectF(textLeft, middle + 4, 60, 10);
    r.check = QRectF(width() - kPadding - 18, middle - 9, 18, 18);
    return r;
}

QSize FriendListSkeleton::sizeHint() const {
    return {400, kRows * kRowHeight};
}

void FriendListSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::dividerColor());
    for (int i = 0; i < kRows; ++i) {
        const Row r = row(i);
        p.drawEllipse(r.avatar);
        p.drawRoundedRect(r.name, 4, 4);
        p.drawRoundedRect(r.code, 4, 4);
        p.drawRoundedRect(r.check, 4, 4);
    }
}

} // namespace orvo::friends
