#pragma once

#include <QIcon>
#include <QString>

namespace orvo {

// The line icons of the hosted-server pages under their short names ("stop_square", "power",
// "chip", "memory_card", "storage_box", "upload_file", "box"; "-" and " " read as "_"); tint
// them with TintedIcon. Drawings another set has already (play, refresh, gamepad, close) are
// taken from that set.
QIcon cloudServerIcon(const QString& name);

// The pictures of the hosted-server pages, ":/images/cloud_server/<file>".
QString cloudServerImage(const QString& file);

} // namespace orvo
