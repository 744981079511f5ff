#include "widgets/channel/member_list_skeleton.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QPainter>

namespace orvo {

namespace {

constexpr int kPadding = 16;
constexpr int kHeaderHeight = 40;
constexpr int kRowHeight = 50;
constexpr int kAvatar = 32;
constexpr int kNameWidths[] = {96, 72, 110, 84, 64, 100, 76, 90};

} // namespace

MemberListSkeleton::MemberListSkeleton(QWidget* parent) : QWidget(parent) {
    followTheme(this);
}

void MemberListSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::dividerColor());
    int y = 0;
    int row = 0;
    for (const int rows : {5, 3}) {
        p.drawRoundedRect(QRectF(kPadding, y + kPadding, 64, 12), 4, 4);
        y += kHeaderHeight;
        for (int i = 0; i < rows; ++i, ++row) {
            const qreal top = y + (kRowHeight - kAvatar) / 2.0;
            p.drawEllipse(QRectF(kPadding, top, kAvatar, kAvatar));
            p.drawRoundedRect(QRectF(kPadding + kAvatar + 12, top + 10, kNameWidths[row % 8], 12), 4, 4);
            y += kRowHeight;
        }
    }
}

} // namespace orvo
