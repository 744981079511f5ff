#pragma once

#include "foundation/json.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace orvo {

// The kind of a listed entry; the order is the index order wherever kinds are switched on.
enum class FileType {
    folder,
    image,
    json,
    yml,
    properties,
    js,
    sh,
    text,
    xml,
    jar,
    audio,
    video,
    zip,
    rar,
    sevenZ,
    archive,
    pdf,
    word,
    excel,
    powerpoint,
    unknown,
};

inline constexpr int kFileTypeCount = int(FileType::unknown) + 1;

// "FileType." followed by the value's name.
QString fileTypeText(FileType type);

// The kind from the MIME type first (its part before ";", case-insensitive), then from the name's
// archive endings where the MIME type leaves it open. Never fails: anything else is unknown.
FileType determineFileType(const QString& mimeType, const QString& fileName);

// The kinds the code editor opens.
bool isTextFile(FileType type);

// One entry of a folder listing as the backend sends it.
struct ServerFile {
    QString type; // the MIME type
    qint64 fileSize = 0;
    qint64 lastModified = 0; // seconds since the epoch
    QString basename;
    QString extension;
    std::optional<QString> url;

    // A present key of the wrong kind raises JsonError, and so does a "last_modified" whose
    // instant no date-time can hold.
    static ServerFile fromJson(const Json& j);
    // The six keys in the listing's order, an absent url as null.
    Json toJson() const;

    // The instant of lastModified. Held in UTC, which costs nothing to build; the views show it in
    // local time.
    QDateTime modified() const;
};

// Whether `name` can stand for one entry of a folder: not empty, not "." or "..", without "/" or
// NUL. The listing drops other names, so no path can leave the listed folder.
bool isValidServerFileName(const QString& name);

// The body of a folder listing: a list of entry objects, in the backend's order. Anything else,
// or one entry of the wrong shape, raises JsonError; an entry with an invalid name is left out
// with one diagnostic line.
QList<ServerFile> readServerFileList(const Json& body);

} // namespace orvo
