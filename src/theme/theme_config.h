#pragma once

#include <QColor>
#include <QString>

namespace orvo {

// The colours of one concrete theme (dark, light or cartoon); all opaque.
struct ThemeConfig {
    QColor primary;
    QColor secondary;
    QColor background;
    QColor card; // surface
    QColor text;
    QColor divider;
    QColor error;
    QColor hover;
    QColor highlight; // selected rows and entries
    QString titleLogo;
};

} // namespace orvo
