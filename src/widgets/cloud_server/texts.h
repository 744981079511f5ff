#pragma once

#include <QString>

namespace orvo::cloud_server_widget_texts {

inline const QString kCopied = QStringLiteral("已复制到剪贴板");

} // namespace orvo::cloud_server_widget_texts
