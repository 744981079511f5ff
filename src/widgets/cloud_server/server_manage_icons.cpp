#include "widgets/cloud_server/server_manage_icons.h"

#include "widgets/cloud_server/cloud_server_icons.h"

// The resources live in orvo_app; a static library needs them registered by hand.
static void registerServerManageResources() {
    Q_INIT_RESOURCE(cloud_server_manage);
}

namespace orvo {

namespace {

void initServerManageResources() {
    static const bool registered = (registerServerManageResources(), true); // once per process
    Q_UNUSED(registered);
}

} // namespace

QIcon serverManageIcon(const QString& name) {
    initServerManageResources();
    return cloudServerIcon(name);
}

QString serverManageImage(const QString& file) {
    initServerManageResources();
    return cloudServerImage(file);
}

} // namespace orvo
