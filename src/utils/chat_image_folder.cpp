#include "utils/chat_image_folder.h"

#include "app/app_config.h"
#include "foundation/owner_only_dir.h"

#include <QDir>

namespace orvo {

QString chatImageFolder(const AppConfig& config) {
    return QDir(config.tempFolder()).filePath(QStringLiteral("chat_images"));
}

QString makeChatImageFolder(const AppConfig& config) {
    const QString folder = chatImageFolder(config);
    if (!makeOwnerOnlyDir(config.tempFolder()) || !makeOwnerOnlyDir(folder))
        return {};
    return folder;
}

} // namespace orvo
