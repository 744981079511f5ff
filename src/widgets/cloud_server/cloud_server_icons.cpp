#include "widgets/cloud_server/cloud_server_icons.h"

// The resources live in orvo_app; a static library needs them registered by hand.
static void registerCloudServerResources() {
    Q_INIT_RESOURCE(cloud_server);
}

namespace orvo {

namespace {

void initCloudServerResources() {
    static const bool registered = (registerCloudServerResources(), true); // once per process
    Q_UNUSED(registered);
}

} // namespace

QIcon cloudServerIcon(const QString& name) {
    initCloudServerResources();
    QString file = name;
    file.replace(QLatin1Char('-'), QLatin1Char('_')).replace(QLatin1Char(' '), QLatin1Char('_'));
    return QIcon(QStringLiteral(":/icons/cloud_server/%1.svg").arg(file));
}

QString cloudServerImage(const QString& file) {
    initCloudServerResources();
    return QStringLiteral(":/images/cloud_server/") + file;
}

} // namespace orvo
