#include "pages/cloud_server/server_manage/launch_settings/docker_image_name.h"

namespace orvo {

QString dockerImageDisplayName(const QList<QPair<QString, QString>>& images, const QString& current) {
    if (images.isEmpty())
        return current;
    for (const auto& [label, image] : images)
        if (image == current)
            return label;
    for (const auto& [label, image] : images)
        if (current.contains(image) || image.contains(current))
            return label;
    return images.first().first;
}

} // namespace orvo
