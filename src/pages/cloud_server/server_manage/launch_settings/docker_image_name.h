#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace orvo {

// The label the runtime drop-down shows for `current` among the template's images (label to
// image, in the template's order): an exact match, else the first whose image contains `current`
// or is contained in it, else the first label; `current` itself when there are no images.
QString dockerImageDisplayName(const QList<QPair<QString, QString>>& images, const QString& current);

} // namespace orvo
