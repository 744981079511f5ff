#include "models/cloud_server/server_file.h"

#include "foundation/diag.h"

#include <QHash>
#include <limits>

namespace orvo {

namespace {

constexpr const char* kTypeNames[kFileTypeCount] = {
    "folder", "image",   "json", "yml",   "properties", "js",         "sh",
    "text",   "xml",     "jar",  "audio", "video",      "zip",        "rar",
    "sevenZ", "archive", "pdf",  "word",  "excel",      "powerpoint", "unknown",
};

FileType textKind(const QString& minor) {
    if (minor == u"xml")
        return FileType::xml;
    if (minor == u"yaml" || minor == u"x-yaml")
        return FileType::yml;
    if (minor == u"javascript")
        return FileType::js;
    if (minor == u"x-shellscript" || minor == u"x-sh")
        return FileType::sh;
    if (minor == u"x-properties")
        return FileType::properties;
    return FileType::text;
}

FileType applicationKind(const QString& minor) {
    static const QHash<QString, FileType> kinds = {
        {QStringLiteral("json"), FileType::json},
        {QStringLiteral("javascript"), FileType::js},
        {QStringLiteral("x-javascript"), FileType::js},
        {QStringLiteral("java-archive"), FileType::jar},
        {QStringLiteral("zip"), FileType::zip},
        {QStringLiteral("x-rar-compressed"), FileType::rar},
        {QStringLiteral("vnd.rar"), FileType::rar},
        {QStringLiteral("x-7z-compressed"), FileType::sevenZ},
        {QStringLiteral("x-tar"), FileType::archive},
        {QStringLiteral("x-gzip"), FileType::archive},
        {QStringLiteral("gzip"), FileType::archive},
        {QStringLiteral("x-bzip2"), FileType::archive},
        {QStringLiteral("x-compress"), FileType::archive},
        {QStringLiteral("x-compressed"), FileType::archive},
        {QStringLiteral("x-tar-gz"), FileType::archive},
        {QStringLiteral("x-tgz"), FileType::archive},
        {QStringLiteral("pdf"), FileType::pdf},
        {QStringLiteral("msword"), FileType::word},
        {QStringLiteral("vnd.openxmlformats-officedocument.wordprocessingml.document"), FileType::word},
        {QStringLiteral("vnd.ms-excel"), FileType::excel},
        {QStringLiteral("vnd.openxmlformats-officedocument.spreadsheetml.sheet"), FileType::excel},
        {QStringLiteral("vnd.ms-powerpoint"), FileType::powerpoint},
        {QStringLiteral("vnd.openxmlformats-officedocument.presentationml.presentation"),
         FileType::powerpoint},
        {QStringLiteral("xml"), FileType::xml},
        {QStringLiteral("x-yaml"), FileType::yml},
        {QStringLiteral("x-sh"), FileType::sh},
        {QStringLiteral("x-shellscript"), FileType::sh},
    };
    return kinds.value(minor, FileType::unknown);
}

FileType kindByName(const QString& fileName) {
    const QString name = fileName.toLower();
    for (const char* ending : {".tar.gz", ".tgz", ".tar.bz2", ".tar.xz"})
        if (name.endsWith(QLatin1String(ending)))
            return FileType::archive;
    if (name.endsWith(QLatin1String(".zip")))
        return FileType::zip;
    if (name.endsWith(QLatin1String(".rar")))
        return FileType::rar;
    if (name.endsWith(QLatin1String(".7z")))
        return FileType::sevenZ;
    return FileType::unknown;
}

// The listing's instant in milliseconds, refused where a date-time cannot hold it: beyond the
// milliseconds' 64-bit range, less a day either way for the local time's offset. A plain bound,
// since building a local date-time for each of 10,000 entries costs more than reading them.
qint64 checkedModifiedMs(qint64 seconds) {
    constexpr qint64 kMaxSeconds = std::numeric_limits<qint64>::max() / 1000 - 86400;
    if (seconds > kMaxSeconds || seconds < -kMaxSeconds)
        throw JsonError("last_modified", "the time " + std::to_string(seconds) + " is out of range");
    return seconds * 1000;
}

} // namespace

QString fileTypeText(FileType type) {
    return QStringLiteral("FileType.") + QLatin1String(kTypeNames[int(type)]);
}

FileType determineFileType(const QString& mimeType, const QString& fileName) {
    const QStringList parts = mimeType.section(u';', 0, 0).trimmed().toLower().split(u'/');
    if (parts.size() != 2)
        return FileType::unknown;
    const QString& major = parts[0];
    const QString& minor = parts[1];
    if (major == u"inode") {
        if (minor == u"directory")
            return FileType::folder;
    } else if (major == u"image") {
        return FileType::image;
    } else if (major == u"audio") {
        return FileType::audio;
    } else if (major == u"video") {
        return FileType::video;
    } else if (major == u"text") {
        return textKind(minor);
    } else if (major == u"application") {
        return applicationKind(minor);
    }
    return kindByName(fileName);
}

bool isTextFile(FileType type) {
    switch (type) {
    case FileType::text:
    case FileType::json:
    case FileType::yml:
    case FileType::properties:
    case FileType::js:
    case FileType::sh:
    case FileType::xml:
        return true;
    default:
        return false;
    }
}

ServerFile ServerFile::fromJson(const Json& j) {
    if (!j.is_object())
        throw JsonError("", std::string("a listing entry should be an object but is ") + j.type_name());
    ServerFile f;
    f.type = readString(j, "type");
    f.fileSize = readInt(j, "file_size");
    f.lastModified = readInt(j, "last_modified");
    checkedModifiedMs(f.lastModified);
    f.basename = readString(j, "basename");
    f.extension = readString(j, "extension");
    f.url = readOptString(j, "url");
    return f;
}

Json ServerFile::toJson() const {
    Json j = Json::object();
    j["type"] = type;
    j["file_size"] = fileSize;
    j["last_modified"] = lastModified;
    j["basename"] = basename;
    j["extension"] = extension;
    j["url"] = jsonOrNull(url);
    return j;
}

QDateTime ServerFile::modified() const {
    return QDateTime::fromMSecsSinceEpoch(checkedModifiedMs(lastModified), Qt::UTC);
}

bool isValidServerFileName(const QString& name) {
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
           !name.contains(QChar(0));
}

QList<ServerFile> readServerFileList(const Json& body) {
    if (!body.is_array())
        throw JsonError("body",
                        std::string("the folder listing should be a list but is ") + body.type_name());
    QList<ServerFile> files;
    files.reserve(qsizetype(body.size()));
    for (const Json& element : body) {
        ServerFile file = ServerFile::fromJson(element);
        if (!isValidServerFileName(file.basename)) {
            diag(QStringLiteral("文件列表中的条目名称无效，已跳过: ") + dumpJsonText(Json(file.basename)));
            continue;
        }
        files.append(std::move(file));
    }
    return files;
}

} // namespace orvo
