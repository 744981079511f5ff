#pragma once

#include <QColor>
#include <QString>
#include <Qt>

class QAbstractScrollArea;

namespace orvo {

// The style sheet of a thin scroll bar: no arrows, a transparent track, a rounded handle in
// `handle` (none while the bar is disabled).
QString thinScrollBarStyle(Qt::Orientation orientation, int thickness, const QColor& handle);

// Gives both bars of `area` that style, the handle in the text colour at 25 %, and restyles them
// when the theme changes.
void useThinScrollBars(QAbstractScrollArea* area, int thickness = 6);

} // namespace orvo
