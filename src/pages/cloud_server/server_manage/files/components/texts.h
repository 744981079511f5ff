#pragma once

#include "models/cloud_server/server_file.h"

#include <QString>

namespace orvo::file_view_texts {

inline const QString kEmptyFolder = QStringLiteral("此文件夹为空");
inline const QString kTooManyFiles = QStringLiteral("最多只能显示200个文件数量，请使用SFTP进行管理");
inline const QString kName = QStringLiteral("名称");
inline const QString kSize = QStringLiteral("大小");
inline const QString kType = QStringLiteral("类型");
inline const QString kModified = QStringLiteral("修改日期");
// Follows the number of dragged entries.
inline const QString kFilesSuffix = QStringLiteral(" 个文件");

// The "类型" column's text of a kind.
inline QString kindName(FileType type) {
    static const QString names[kFileTypeCount] = {
        QStringLiteral("文件夹"),       QStringLiteral("图片"),
        QStringLiteral("JSON 文件"),    QStringLiteral("YAML 文件"),
        QStringLiteral("属性文件"),     QStringLiteral("JavaScript 文件"),
        QStringLiteral("Shell 脚本"),   QStringLiteral("文本文件"),
        QStringLiteral("XML 文件"),     QStringLiteral("JAR 文件"),
        QStringLiteral("音频文件"),     QStringLiteral("视频文件"),
        QStringLiteral("ZIP 压缩文件"), QStringLiteral("RAR 压缩文件"),
        QStringLiteral("7Z 压缩文件"),  QStringLiteral("压缩文件"),
        QStringLiteral("PDF 文档"),     QStringLiteral("Word 文档"),
        QStringLiteral("Excel 文档"),   QStringLiteral("PowerPoint 文档"),
        QStringLiteral("未知类型"),
    };
    return names[int(type)];
}

} // namespace orvo::file_view_texts
