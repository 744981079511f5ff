#pragma once

#include "app/app_context.h"
#include "theme/theme_provider.h"

#include <QWidget>
#include <functional>

namespace orvo {

// Own-painted widgets read their colours at painting time; this repaints `widget` whenever the
// theme of the current context changes (and runs `also` first, for widgets that must push colours
// into plain child widgets). Without a ThemeProvider nothing is connected.
inline void followTheme(QWidget* widget, std::function<void()> also = {}) {
    if (!AppContext::hasCurrent())
        return;
    auto* theme = AppContext::current().find<ThemeProvider>();
    if (!theme)
        return;
    QObject::connect(theme, &ThemeProvider::changed, widget, [widget, also = std::move(also)] {
        if (also)
            also();
        widget->update();
    });
}

} // namespace orvo
