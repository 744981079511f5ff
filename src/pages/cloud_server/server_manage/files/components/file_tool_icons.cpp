#include "pages/cloud_server/server_manage/files/components/file_tool_icons.h"

#include "widgets/cloud_server/cloud_server_icons.h"

// The glyphs join the hosted-server icon set from a resource file of their own.
static void registerFileToolGlyphs() {
    Q_INIT_RESOURCE(cloud_server_file_tools);
}

namespace orvo {

QIcon fileToolIcon(const QString& name) {
    static const bool registered = (registerFileToolGlyphs(), true); // once per process
    Q_UNUSED(registered);
    return cloudServerIcon(name);
}

} // namespace orvo
