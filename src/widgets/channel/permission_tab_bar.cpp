#include "widgets/channel/permission_tab_bar.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QPainter>

namespace orvo {

namespace {

constexpr int kTabHeight = 36;
constexpr int kTabGap = 32;
constexpr int kTabFont = 14;

} // namespace

PermissionTabBar::PermissionTabBar(QWidget* parent) : QTabBar(parent) {
    QFont f = AppTheme::baseFont();
    f.setPixelSize(kTabFont);
    setFont(f);
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
    setCursor(Qt::PointingHandCursor);
    followTheme(this);
}

QSize PermissionTabBar::tabSizeHint(int index) const {
    return {fontMetrics().horizontalAdvance(tabText(index)) + kTabGap, kTabHeight};
}

QSize PermissionTabBar::minimumTabSizeHint(int index) const {
    return tabSizeHint(index);
}

void PermissionTabBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    const QFontMetrics fm = fontMetrics();
    for (int i = 0; i < count(); ++i) {
        const QRect tab = tabRect(i);
        const int labelWidth = fm.horizontalAdvance(tabText(i));
        const bool active = i == currentIndex();
        p.setPen(active ? ThemeHelper::primaryColor() : ThemeHelper::textColor());
        p.drawText(QRect(tab.left(), tab.top(), labelWidth, fm.height()), Qt::AlignLeft | Qt::AlignTop,
                   tabText(i));
        if (active)
            p.fillRect(QRect(tab.left(), tab.bottom() - 1, labelWidth, 2), ThemeHelper::primaryColor());
    }
}

} // namespace orvo
