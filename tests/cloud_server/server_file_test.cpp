// Folder listing records: kinds, item paths, the date and size texts, and what fails a listing.
#include "models/cloud_server/file_item.h"
#include "models/cloud_server/server_file.h"
#include "support/diag_capture.h"

#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::test;

namespace {

struct KindCase {
    const char* mime;
    const char* name;
    FileType kind;
};

TEST(ServerFileTest, KindFromMimeTypeThenName) {
    const KindCase cases[] = {
        {"text/plain; charset=utf-8", "a.txt", FileType::text},
        {"Text/X-YAML", "config", FileType::yml},
        {"text/x-python", "run.py", FileType::text},
        {"text/yaml", "a", FileType::yml},
        {"text/xml", "a", FileType::xml},
        {"text/x-sh", "a", FileType::sh},
        {"text/javascript", "a", FileType::js},
        {"text/x-properties", "a", FileType::properties},
        {"inode/directory", "world.zip", FileType::folder},
        {"inode/x-empty", "backup.TAR.GZ", FileType::archive},
        {"inode/x-empty", "empty", FileType::unknown},
        {"", "a.zip", FileType::unknown},
        {"image", "a.png", FileType::unknown},
        {"a/b/c", "a.zip", FileType::unknown},
        {"image/png", "a.zip", FileType::image},
        {"audio/ogg", "a", FileType::audio},
        {"video/mp4", "a", FileType::video},
        {"application/octet-stream", "a.zip", FileType::unknown},
        {"font/ttf", "a.7z", FileType::sevenZ},
        {"font/ttf", "a.rar", FileType::rar},
        {"font/ttf", "a.tgz", FileType::archive},
        {"font/ttf", "a.ZIP", FileType::zip},
        {"chemical/x-pdb", "data.bin", FileType::unknown},
        {"application/xml", "a", FileType::xml},
        {"application/x-yaml", "a", FileType::yml},
        {"application/json", "a", FileType::json},
        {"application/java-archive", "server.jar", FileType::jar},
        {"application/gzip", "a.gz", FileType::archive},
        {"application/vnd.rar", "a", FileType::rar},
        {"application/x-7z-compressed", "a", FileType::sevenZ},
        {"application/pdf", "a", FileType::pdf},
        {"application/msword", "a", FileType::word},
        {"application/vnd.ms-excel", "a", FileType::excel},
        {"application/vnd.openxmlformats-officedocument.presentationml.presentation", "a",
         FileType::powerpoint},
        {"application/x-shellscript", "a", FileType::sh},
        {" application/JSON ; x=y", "a", FileType::json},
    };
    for (const KindCase& c : cases)
        EXPECT_EQ(fileTypeText(determineFileType(QString::fromUtf8(c.mime), QString::fromUtf8(c.name))),
                  fileTypeText(c.kind))
            << c.mime << " " << c.name;
}

TEST(ServerFileTest, TextKindsAreTheEditorsKinds) {
    QStringList text;
    for (int k = 0; k < kFileTypeCount; ++k)
        if (isTextFile(FileType(k)))
            text << fileTypeText(FileType(k));
    EXPECT_EQ(text.join(u' '), QStringLiteral("FileType.json FileType.yml FileType.properties FileType.js "
                                              "FileType.sh FileType.text FileType.xml"));
}

TEST(ServerFileTest, SizeAndDateTexts) {
    const std::pair<qint64, const char*> sizes[] = {
        {0, "0 B"},
        {512, "512 B"},
        {1023, "1023 B"},
        {1024, "1.0 KB"},
        {1536, "1.5 KB"},
        {1048575, "1024.0 KB"},
        {1048576, "1.0 MB"},
        {1073741823, "1024.0 MB"},
        {1073741824, "1.0 GB"},
    };
    for (const auto& [bytes, text] : sizes)
        EXPECT_EQ(FileUtils::formatFileSize(bytes), QString::fromUtf8(text)) << bytes;

    EXPECT_EQ(FileUtils::formatDate(QDateTime(QDate(2024, 3, 5), QTime(9, 7))), "2024-03-05 09:07");
    EXPECT_EQ(FileUtils::formatDate(QDateTime(QDate(987, 1, 2), QTime(23, 59))), "987-01-02 23:59");
}

TEST(ServerFileTest, EntryRoundTripAndItemPaths) {
    const Json entry = parseJson(QByteArray(R"({"type":"inode/directory","file_size":4096,"last_modified":)"
                                            R"(1700000000,"basename":"world","extension":""})"));
    const ServerFile file = ServerFile::fromJson(entry);
    EXPECT_EQ(dumpJsonText(file.toJson()), QStringLiteral(R"({"type":"inode/directory","file_size":4096,)"
                                                          R"("last_modified":1700000000,"basename":"world",)"
                                                          R"("extension":"","url":null})"));
    const FileItem folder = FileItem::fromServerFile(file, "/data/");
    EXPECT_EQ(folder.path, "/data/world/");
    EXPECT_TRUE(folder.isFolder());
    EXPECT_EQ(folder.modified.toMSecsSinceEpoch(), 1700000000000);
    EXPECT_EQ(FileUtils::formatDate(folder.modified),
              QDateTime::fromSecsSinceEpoch(1700000000).toString(QStringLiteral("yyyy-MM-dd HH:mm")));

    const FileItem picture = FileItem::fromServerFile(
        ServerFile::fromJson(
            Json{{"type", "image/png"}, {"basename", "<img src=x>.png"}, {"url", "http://h/p"}}),
        "/");
    EXPECT_EQ(picture.path, "/<img src=x>.png");
    EXPECT_EQ(picture.url, QStringLiteral("http://h/p"));
    EXPECT_EQ(picture.size, 0);
}

TEST(ServerFileTest, WrongShapesFailTheListing) {
    const char* bodies[] = {
        R"({"a":1})",
        R"(null)",
        R"([1])",
        R"([{"basename":"a"},"b"])",
        R"([{"basename":7}])",
        R"([{"basename":"a","type":[]}])",
        R"([{"basename":"a","extension":1}])",
        R"([{"basename":"a","file_size":"12"}])",
        R"([{"basename":"a","file_size":1.5}])",
        R"([{"basename":"a","last_modified":"1"}])",
        R"([{"basename":"a","url":3}])",
        R"([{"basename":"a","last_modified":9223372036854775807}])",
        R"([{"basename":"a","last_modified":-9223372036854775807}])",
    };
    for (const char* body : bodies)
        EXPECT_THROW(readServerFileList(parseJson(QByteArray(body))), JsonError) << body;
    EXPECT_TRUE(readServerFileList(Json::array()).isEmpty());
}

TEST(ServerFileTest, InvalidNamesAreLeftOutAndTheRestShows) {
    DiagCapture diags;
    const Json body = parseJson(QByteArray(R"([{"basename":""},{"basename":"."},{"basename":".."},)"
                                           R"({"basename":"a/b"},{"basename":"a\u0000b"},{"basename":"ok"},)"
                                           R"({},{"basename":"..."},{"basename":"名 字&#+"}])"));
    QStringList names;
    for (const ServerFile& f : readServerFileList(body))
        names << f.basename;
    EXPECT_EQ(names, QStringList({"ok", "...", "名 字&#+"}));
    EXPECT_EQ(diags.lines().size(), 6);
}

} // namespace
