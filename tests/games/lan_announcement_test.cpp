// Reading a game's LAN-world announcement and the room chat line built from it.
#include "foundation/delta/delta_document.h"
#include "models/game/game_packet_parse_result.h"
#include "models/game/texts.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

const QString kHost = QStringLiteral("10.1.53.7");

std::optional<GamePacketParseResult> parseBytes(const QByteArray& data, const QString& gameId = "1") {
    return GamePacketParseResult::parse(gameId, formatPacketData(data), kHost);
}

} // namespace

TEST(LanAnnouncement, ReadsTheWorldAndItsPortOrNothing) {
    struct Case {
        const char* name;
        QByteArray data;
        std::optional<QString> world; // nothing: no announcement
        int port;
    } cases[] = {
        {"a good announcement", "[MOTD]  小明的世界 [/MOTD][AD]25565[/AD]", QStringLiteral("小明的世界"),
         25565},
        {"markers in either order, text around them", "x[AD]41234[/AD]y[MOTD]World[/MOTD]z",
         QStringLiteral("World"), 41234},
        {"the first of two worlds", "[MOTD]A[/MOTD][AD]1[/AD][MOTD]B[/MOTD][AD]2[/AD]", QStringLiteral("A"),
         1},
        {"an empty world name", "[MOTD][/MOTD][AD]25565[/AD]", QStringLiteral(""), 25565},
        {"a port that is no number", "[MOTD]World[/MOTD][AD]abc[/AD]", std::nullopt, 0},
        {"a port out of range", "[MOTD]World[/MOTD][AD]70000[/AD]", std::nullopt, 0},
        {"a negative port", "[MOTD]World[/MOTD][AD]-5[/AD]", std::nullopt, 0},
        {"no AD marker", "[MOTD]World[/MOTD]", std::nullopt, 0},
        {"no MOTD marker", "[AD]25565[/AD]", std::nullopt, 0},
        {"markers of another case", "[motd]World[/motd][AD]25565[/AD]", std::nullopt, 0},
        {"a line feed inside the world name", "[MOTD]Wor\nld[/MOTD][AD]25565[/AD]", std::nullopt, 0},
        {"a carriage return inside the port", "[MOTD]World[/MOTD][AD]255\r65[/AD]", std::nullopt, 0},
        {"a line separator inside the world name", "[MOTD]Wor\xe2\x80\xa8ld[/MOTD][AD]25565[/AD]",
         std::nullopt, 0},
        {"invalid UTF-8", "[MOTD]Wor\xffld[/MOTD][AD]25565[/AD]", std::nullopt, 0},
        {"nothing", "", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<GamePacketParseResult> result = parseBytes(c.data);
        ASSERT_EQ(result.has_value(), c.world.has_value());
        if (!result)
            continue;
        EXPECT_EQ(result->worldName, *c.world);
        EXPECT_EQ(result->port, c.port);
        EXPECT_EQ(result->host, kHost);
    }
}

TEST(LanAnnouncement, OnlyTheGameThatAnnouncesWorldsIsRead) {
    const QByteArray good = "[MOTD]World[/MOTD][AD]25565[/AD]";
    EXPECT_TRUE(parseBytes(good, "1"));
    for (const char* other : {"2", "", "01", "minecraft"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(parseBytes(good, other));
    }
}

TEST(LanAnnouncement, InvalidUtf8ReadsAsTheFormatError) {
    EXPECT_TRUE(formatPacketData("[MOTD]\xc3(\xff[/MOTD]").startsWith(texts::kLanPacketFormatError));
    EXPECT_EQ(formatPacketData("[MOTD]é[/MOTD]"), QStringLiteral("[MOTD]é[/MOTD]"));
}

TEST(LanAnnouncement, TheChatLineIsOneFixedCompactText) {
    const GamePacketParseResult world{QStringLiteral("小明的世界"), kHost, 25565};
    EXPECT_EQ(world.chatContent(),
              QStringLiteral(
                  R"([{"insert":"我已创建局域网世界【"},{"insert":"小明的世界","attributes":{"bold":true}},)"
                  R"({"insert":"】，服务器地址："},{"insert":"10.1.53.7:25565","attributes":)"
                  R"({"background":"#FF424242","color":"#FFFF9100","bold":true}},{"insert":"\n"}])"));
    EXPECT_EQ(world.chatContent(), GamePacketParseResult(world).chatContent());
    EXPECT_TRUE(DeltaDocument::isDocument(world.chatContent()));
}

TEST(LanAnnouncement, AQuoteOrBackslashInTheWorldNameStaysValidJson) {
    const QString name = QStringLiteral(R"(a "quoted" \ world</MOTD>)") + QChar(0x01);
    const std::optional<GamePacketParseResult> result =
        parseBytes("[MOTD]" + name.toUtf8() + "[/MOTD][AD]25565[/AD]");
    ASSERT_TRUE(result);
    const Json ops = parseJson(result->chatContent());
    ASSERT_EQ(ops.size(), 5u);
    EXPECT_EQ(toQString(ops[1]["insert"]), name);
    EXPECT_EQ(toQString(ops[3]["insert"]), "10.1.53.7:25565");
}
