// The recommended servers: their records, the preview card and the page's debounced search.
#include "channel_page_fixture.h"
#include "models/channel/channel_hot_channel.h"
#include "pages/channel/hot_channel_page.h"
#include "pages/channel/texts.h"
#include "support/run_task.h"
#include "theme/theme_helper.h"
#include "widgets/channel/channel_preview_card.h"
#include "widgets/form/app_text_field.h"
#include "widgets/rich_text/rich_text_viewer.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>

using namespace orvo;
using namespace orvo::test;

namespace {

const char* const kPath = "/channelHot/getChannelHostList";

Json hot(const char* id, const char* name, Json extra = Json::object()) {
    Json j = Json{{"channelId", id}, {"name", name}, {"defaultChannel", "s1"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        j[it.key()] = it.value();
    return j;
}

class HotChannelTest : public ChannelUiTest {
protected:
    std::unique_ptr<HotChannelPage> open() {
        auto page = std::make_unique<HotChannelPage>();
        page->setSearchDelay(std::chrono::milliseconds(10));
        page->resize(900, 700);
        page->show();
        return page;
    }
    // As the user types: the field reports edits, not texts set by code.
    static void search(HotChannelPage& page, const QString& text) {
        QLineEdit* line = page.searchField()->lineEdit();
        line->setText(text);
        emit line->textEdited(text);
    }
    static QStringList names(const HotChannelPage& page) {
        QStringList out;
        for (const ChannelHotChannel& s : page.servers())
            out << s.name;
        return out;
    }
    // Every keyword the page asked with; "-" for a request without one.
    QStringList keywords() const {
        QStringList out;
        for (const FakeRequest& r : backend.requestsTo(kPath))
            out << (r.query.hasQueryItem("keyword") ? r.queryValue("keyword") : QStringLiteral("-"));
        return out;
    }
};

} // namespace

TEST(ChannelHotChannel, ReadsBackgroundColoursInEveryShape) {
    struct Case {
        const char* name;
        Json value;
        std::optional<QStringList> colors;
    };
    const Case cases[] = {
        {"one text of two", "#1A2B3C, #4D5E6F", QStringList{"#1A2B3C", "#4D5E6F"}},
        {"a list of one", Json::array({"#1A2B3C"}), QStringList{"#1A2B3C"}},
        {"a number", 5, std::nullopt},
        {"null", nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChannelHotChannel server =
            ChannelHotChannel::fromJson(hot("1", "n", Json{{"backgroundColor", c.value}}));
        EXPECT_EQ(server.backgroundColor, c.colors);
    }
    const ChannelHotChannel full = ChannelHotChannel::fromJson(
        hot("7", "n", Json{{"level", 3.9}, {"channelUserNum", 10}, {"backgroundColor", "#1, #2"}}));
    EXPECT_EQ(full.level, 3);
    const Json written = full.toJson();
    EXPECT_EQ(written.size(), 14u);
    EXPECT_EQ(written.begin().key(), "channelId");
    EXPECT_EQ(written["backgroundColor"], Json::array({"#1", "#2"}));
    EXPECT_THROW(ChannelHotChannel::fromJson(Json{{"name", "no id"}}), JsonError);
}

TEST_F(HotChannelTest, CardPaintsThePresetColoursAndTheFirstWholeCharacter) {
    ChannelPreviewCard::Content content;
    content.name = QStringLiteral("🎮游戏");
    content.backgroundColors = {"#1A2B3C", "oops", "#80FF0000"};
    content.introduction = QStringLiteral("只是普通文字");
    content.onlineCount = 3;
    content.memberCount = 10;
    ChannelPreviewCard card(content, 268, 338);
    ASSERT_EQ(card.bodyColors().size(), 2); // the unreadable piece is skipped
    EXPECT_EQ(card.bodyColors()[1].rgba(), 0x80FF0000u);
    EXPECT_EQ(ChannelPreviewCard::avatarLetter(content.name), QStringLiteral("🎮"));
    EXPECT_EQ(ChannelPreviewCard::avatarLetter(QStringLiteral("abc")), QStringLiteral("A"));
    EXPECT_EQ(ChannelPreviewCard::avatarLetter(QString()), QStringLiteral("?"));
    ASSERT_TRUE(card.introductionView());
    EXPECT_TRUE(card.introductionView()->document()->toPlainText().trimmed().isEmpty());
    ASSERT_TRUE(card.onlineLabel() && card.memberLabel());
    // No font colour: the theme's; a preset's font colour reaches the name and the counts.
    auto* name = card.findChild<QLabel*>("cardName");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->palette().color(QPalette::WindowText), ThemeHelper::textColor());
    ChannelPreviewCard::Content preset = content;
    preset.fontColor = QStringLiteral("#FFFFFF");
    ChannelPreviewCard onPreset(preset, 268, 338);
    EXPECT_EQ(onPreset.findChild<QLabel*>("cardName")->palette().color(QPalette::WindowText),
              QColor(Qt::white));
    EXPECT_EQ(onPreset.onlineLabel()->palette().color(QPalette::WindowText).rgb(), QColor(Qt::white).rgb());
    EXPECT_EQ(card.onlineLabel()->text(), QStringLiteral("3 人在线"));
    EXPECT_EQ(card.memberLabel()->text(), QStringLiteral("10 位成员"));
    EXPECT_FALSE(card.hasTapAction());

    content.memberCount.reset();
    card.setContent(content);
    EXPECT_FALSE(card.onlineLabel());

    // A long introduction is cut at its box, without scroll bar arrows on the card.
    content.introduction = QString::fromStdString(
        Json::array({Json{{"insert", std::string(40, 'x') + "\n" + std::string(40, 'y') + "\n" +
                                         std::string(40, 'z') + "\n" + std::string(40, 'w') + "\n"}}})
            .dump());
    card.setContent(content);
    card.show();
    ASSERT_TRUE(card.introductionView());
    EXPECT_FALSE(card.introductionView()->document()->toPlainText().trimmed().isEmpty());
    EXPECT_TRUE(waitUntil([&] { return card.introductionView()->height() == 60; }));
    EXPECT_EQ(card.introductionView()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(HotChannelTest, SearchIsDebouncedSentAsTypedAndBlanksSendNoKeyword) {
    backend.setAnswer(kPath, FakeAnswer::ok(Json::array({hot("1", "甲")})));
    auto page = open();
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }));
    EXPECT_EQ(names(*page), QStringList{"甲"});

    search(*page, "ab");
    search(*page, "abc");
    ASSERT_TRUE(waitUntil([&] { return backend.count(kPath) == 2 && !page->isLoading(); }));
    search(*page, QStringLiteral("  C++ 服务器 "));
    ASSERT_TRUE(waitUntil([&] { return backend.count(kPath) == 3 && !page->isLoading(); }));
    search(*page, "   ");
    ASSERT_TRUE(waitUntil([&] { return backend.count(kPath) == 4 && !page->isLoading(); }));
    EXPECT_EQ(keywords(), (QStringList{"-", "abc", QStringLiteral("C++ 服务器"), "-"}));
}

TEST_F(HotChannelTest, OnlyTheLatestSearchAppliesAndAFailureKeepsTheList) {
    backend.setAnswer(kPath, FakeAnswer::ok(Json::array({hot("1", "旧")})));
    auto page = open();
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }));

    backend.enqueue(kPath, FakeAnswer::ok(Json::array({hot("2", "过时")})).heldBack());
    backend.enqueue(kPath, FakeAnswer::ok(Json::array({hot("3", "最新")})));
    search(*page, "a");
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    search(*page, "b");
    ASSERT_TRUE(waitUntil([&] { return names(*page) == QStringList{"最新"}; }));
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return settled(); }));
    EXPECT_EQ(names(*page), QStringList{"最新"});
    EXPECT_FALSE(page->isLoading());

    backend.enqueue(kPath, FakeAnswer::envelope(500, QStringLiteral("服务繁忙")));
    search(*page, "c");
    ASSERT_TRUE(waitUntil([&] { return backend.count(kPath) == 4 && !page->isLoading(); }));
    EXPECT_EQ(names(*page), QStringList{"最新"});
    EXPECT_EQ(page->cards().size(), 1);
}

TEST_F(HotChannelTest, EmptyListShowsTheTextAndOnlyServersWithADefaultChannelOpen) {
    backend.enqueue(kPath, FakeAnswer::ok(Json{{"not", "a list"}}));
    auto page = open();
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }));
    EXPECT_TRUE(page->emptyLabel()->isVisible());
    EXPECT_EQ(page->emptyLabel()->text(), channel_page_texts::kHotEmpty);

    Json closed = hot("9", "未开放");
    closed.erase("defaultChannel");
    backend.setAnswer(kPath, FakeAnswer::ok(Json::array({hot("a/1", "开放"), closed})));
    search(*page, "x");
    ASSERT_TRUE(waitUntil([&] { return page->cards().size() == 2; }));
    EXPECT_FALSE(page->emptyLabel()->isVisible());
    const auto click = [](QWidget* w) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), w->mapToGlobal(QPointF(10, 10)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), w->mapToGlobal(QPointF(10, 10)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    };
    click(page->cards()[1]);
    click(page->cards()[0]);
    ASSERT_TRUE(waitUntil([&] { return !navigator->visits.isEmpty(); }));
    EXPECT_EQ(navigator->visits, QStringList{"/channel/a%2F1/s1"});
}
