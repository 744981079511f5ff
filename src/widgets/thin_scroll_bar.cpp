#include "widgets/thin_scroll_bar.h"

#include "app/app_context.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace orvo {

QString thinScrollBarStyle(Qt::Orientation orientation, int thickness, const QColor& handle) {
    const bool vertical = orientation == Qt::Vertical;
    const QString kind = vertical ? QStringLiteral("vertical") : QStringLiteral("horizontal");
    const QString across = vertical ? QStringLiteral("width") : QStringLiteral("height");
    const QString along = vertical ? QStringLiteral("height") : QStringLiteral("width");
    return QStringLiteral("QScrollBar:%1{%2:%4px;background:transparent;margin:0}"
                          "QScrollBar::handle:%1{background:%5;border-radius:%6px;min-%3:24px}"
                          "QScrollBar::handle:%1:disabled{background:transparent}"
                          "QScrollBar::add-line:%1,QScrollBar::sub-line:%1{%3:0}"
                          "QScrollBar::add-page:%1,QScrollBar::sub-page:%1{background:transparent}")
        .arg(kind, across, along)
        .arg(thickness)
        .arg(handle.name(QColor::HexArgb))
        .arg(thickness / 2.0);
}

void useThinScrollBars(QAbstractScrollArea* area, int thickness) {
    auto restyle = [area, thickness] {
        const QColor handle = ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.25);
        area->verticalScrollBar()->setStyleSheet(thinScrollBarStyle(Qt::Vertical, thickness, handle));
        area->horizontalScrollBar()->setStyleSheet(thinScrollBarStyle(Qt::Horizontal, thickness, handle));
    };
    restyle();
    if (!AppContext::hasCurrent())
        return;
    if (auto* theme = AppContext::current().find<ThemeProvider>())
        QObject::connect(theme, &ThemeProvider::changed, area, restyle);
}

} // namespace orvo
