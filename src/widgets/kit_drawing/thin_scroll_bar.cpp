#include "widgets/kit_drawing/thin_scroll_bar.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QScrollBar>

namespace orvo {

namespace {

void restyle(QScrollBar* bar) {
    const QColor handle = ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.25);
    bar->setStyleSheet(
        QStringLiteral("QScrollBar:vertical{width:6px;background:transparent;margin:0}"
                       "QScrollBar::handle:vertical{background:%1;border-radius:3px;min-height:24px}"
                       "QScrollBar::handle:vertical:disabled{background:transparent}"
                       "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0}"
                       "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:transparent}")
            .arg(handle.name(QColor::HexArgb)));
}

} // namespace

void useThinScrollBar(QScrollBar* bar) {
    restyle(bar);
    followTheme(bar, [bar] { restyle(bar); });
}

} // namespace orvo
