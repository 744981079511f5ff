// The workshop's records, read strictly, and its descriptions' BBCode turned into Markdown.
#include "models/cloud_server/workshop_item.h"
#include "utils/bbcode_markdown.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

Json item() {
    return Json{
        {"publishedfileid", "378160973"},
        {"preview_url", "http://127.0.0.1/p.png"},
        {"title", "Global Positions"},
        {"file_description", "[b]地图[/b]"},
        {"tags", Json::array({Json{{"tag", "client"}, {"display_name", "客户端"}}})},
        {"vote_data", Json{{"score", 0.5}, {"votes_up", 999}, {"votes_down", 3}}},
        {"file_size", "102400"},
        {"steamUser",
         Json{{"steamid", "7656"}, {"avatarfull", "http://127.0.0.1/a.png"}, {"personaname", "作者"}}}};
}

} // namespace

TEST(WorkshopItem, ReadsEveryKeyAndRefusesAMissingOrMistypedOne) {
    WorkshopItem read = WorkshopItem::fromJson(item());
    EXPECT_EQ(read.publishedfileid, "378160973");
    EXPECT_EQ(read.tags.size(), 1);
    EXPECT_DOUBLE_EQ(read.voteData.score, 0.5);
    EXPECT_EQ(read.voteData.votesUp, 999);
    EXPECT_EQ(read.steamUser.personaname, "作者");
    EXPECT_FALSE(read.installed);
    Json installed = item();
    installed["installed"] = true;
    EXPECT_TRUE(WorkshopItem::fromJson(installed).installed);
    EXPECT_EQ(WorkshopItem::fromJson(installed).toJson().dump(), installed.dump());

    const std::pair<const char*, Json> broken[] = {{"title", nullptr},
                                                   {"file_size", 102400},
                                                   {"tags", Json::object()},
                                                   {"vote_data", "0.5"},
                                                   {"steamUser", Json{{"steamid", "1"}}},
                                                   {"installed", "yes"}};
    for (const auto& [key, value] : broken) {
        Json j = item();
        j[key] = value;
        EXPECT_THROW(WorkshopItem::fromJson(j), JsonError) << key;
    }
    Json missing = item();
    missing.erase("preview_url");
    EXPECT_THROW(WorkshopItem::fromJson(missing), JsonError);
}

TEST(BBCodeMarkdown, ConvertsTheElevenRulesAndKeepsTheRest) {
    const std::pair<const char*, const char*> cases[] = {
        {"[B]粗[/b] and [i]斜[/I]", "**粗** and *斜*"},
        {"[b]across\nlines[/b]", "[b]across\nlines[/b]"},
        {"[quote]first\nsecond[/quote]", "> first\nsecond"},
        {"[u]under[/u]", "__under__"},
        {"[s]gone[/s]", "~~gone~~"},
        {"[url=https://a.example/x]链接[/url]", "[链接](https://a.example/x)"},
        {"[url]https://a.example[/url]", "[https://a.example](https://a.example)"},
        {"[list]\n[*]one\n[*]two\n[/list]", "\n- one\n- two\n"},
        {"[code]x = 1[/code]", "`x = 1`"},
        {"[img]http://127.0.0.1/p.png[/img]", "![](http://127.0.0.1/p.png)"},
        {"[h1]标题[/h1] [spoiler]x[/spoiler] <b>raw</b>", "[h1]标题[/h1] [spoiler]x[/spoiler] <b>raw</b>"},
        {"[b]a[/b][b]b[/b]", "**a****b**"},
    };
    for (const auto& [bbcode, markdown] : cases)
        EXPECT_EQ(convertBBCodeToMarkdown(QString::fromUtf8(bbcode)), QString::fromUtf8(markdown)) << bbcode;
}
