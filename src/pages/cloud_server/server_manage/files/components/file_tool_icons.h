#pragma once

#include <QIcon>
#include <QString>

namespace orvo {

// An icon of the hosted-server set (cloudServerIcon), with the file manager's toolbar and
// breadcrumb glyphs registered in it: "create_new_folder", "note_add", "delete", "dns",
// "cloud_upload", "view_list", "grid_view", "nav_back", "nav_forward", "nav_up", "nav_home",
// "nav_refresh", "chevron_right" beside the set's own ("upload_file").
QIcon fileToolIcon(const QString& name);

} // namespace orvo
