#pragma once

#include <QString>

namespace orvo::cloud_server_page_texts {

inline const QString kMyServers = QStringLiteral("我的服务器");
inline const QString kNoCount = QStringLiteral("--");
inline const QString kCreateServer = QStringLiteral("创建云服务器");
inline const QString kShareTitle = QStringLiteral("分享你的整合包");
inline const QString kShareText = QStringLiteral("将你的整合包，分享至欧沃，让更多的小伙伴共同体验。");
inline const QString kUpload = QStringLiteral("上传整合包");
inline const QString kManage = QStringLiteral("管理我的整合包");

} // namespace orvo::cloud_server_page_texts
