// The role chip's colour rules and size, and the channel icon's fallback character.
#include "account/login_fixture.h"
#include "theme/theme_helper.h"
#include "widgets/channel/channel_text_icon.h"
#include "widgets/channel/role_tag.h"

using namespace orvo;
using namespace orvo::test;

TEST(RoleTag, ColourRules) {
    TestContext ctx;
    const QColor text = ThemeHelper::textColor();
    const QColor red(255, 0, 0), green(0, 255, 0), white(255, 255, 255);
    struct Case {
        const char* color;
        std::optional<QString> type;
        bool gradient;
        QColor first;
        QColor second;
    } cases[] = {
        {"#DEFAULT", QString("single"), false, text, text},
        {"#DEFAULT", QString("gradient"), false, text, text},
        {"#FF0000FF", QString("single"), false, red, red},
        {"#FF0000", std::nullopt, false, red, red},
        {"#FF000080", QString("single"), false, QColor(255, 0, 0, 0x80), QColor(255, 0, 0, 0x80)},
        {"#GG0000", QString("single"), false, text, text},
        {"", QString("single"), false, text, text},
        {"#FF0000FF,#00FF00FF", QString("single"), false, text, text}, // not one colour text
        {"#FF0000FF,#00FF00FF", QString("gradient"), true, red, green},
        {"#FF0000FF,#00FF00FF,#0000FFFF", QString("gradient"), false, text, text},
        {"#FF0000FF", QString("gradient"), false, text, text},
        {"#FF0000FF, #00FF00FF", QString("gradient"), true, red, white}, // a blank piece reads as white
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.color) + " " + c.type.value_or("none").toStdString());
        const RoleTag::Look look = RoleTag::look(QString::fromUtf8(c.color), c.type);
        EXPECT_EQ(look.gradient, c.gradient);
        EXPECT_EQ(look.first, c.first);
        EXPECT_EQ(look.second, c.second);
    }
}

TEST(RoleTag, WidthTooltipAndHeight) {
    TestContext ctx;
    RoleTag fixed("一个非常非常长的角色名称超出宽度", "#FF0000FF", QString("single"), true, 28, 12, 12);
    EXPECT_EQ(fixed.sizeHint(), QSize(100, 28));
    EXPECT_EQ(fixed.toolTip(), "一个非常非常长的角色名称超出宽度");
    RoleTag shortTag("A", "#FF0000FF", QString("single"), false, 32, 16, 13);
    RoleTag longTag("AAAAAAAA", "#FF0000FF", QString("single"), false, 32, 16, 13);
    EXPECT_EQ(shortTag.sizeHint().height(), 32);
    EXPECT_GE(shortTag.sizeHint().width(), 32); // both paddings
    EXPECT_GT(longTag.sizeHint().width(), shortTag.sizeHint().width());
}

TEST(ChannelTextIcon, FallbackIsTheFirstWholeCharacter) {
    struct Case {
        QString name;
        QString shown;
    } cases[] = {
        {"", "#"},
        {"Minecraft 生存服", "M"},
        {"欧沃开黑", "欧"},
        {QString::fromUtf8("👨‍👩‍👧 一家人"), QString::fromUtf8("👨‍👩‍👧")},
        {QString::fromUtf8("🎮游戏"), QString::fromUtf8("🎮")},
        {QString::fromUtf8("e\u0301cole"), QString::fromUtf8("e\u0301")},
        {" 空格", " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(ChannelTextIcon::fallbackText(c.name), c.shown);
    }
}

class ChannelIconPictureTest : public AccountUiFixture {};

TEST_F(ChannelIconPictureTest, BrokenIconFallsBackToTheCharacter) {
    const QByteArray png = QByteArray::fromBase64(pngBase64({96, 96}, Qt::blue).toLatin1());
    backend.setAnswer("/media/icon.png", FakeAnswer::raw(200, "image/png", png));
    backend.setAnswer("/media/gone.png", FakeAnswer::raw(404, "text/plain", "gone"));
    ChannelTextIcon good("服务器", 48, backend.rootUrl() + "/media/icon.png", true);
    ChannelTextIcon broken("服务器", 48, backend.rootUrl() + "/media/gone.png");
    ChannelTextIcon none("服务器", 64, std::nullopt);
    for (auto* w : {&good, &broken, &none})
        w->show();
    ASSERT_TRUE(waitUntil([&] { return good.showsPicture() && requests("/media/gone.png") == 1; }));
    waitUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_FALSE(broken.showsPicture());
    EXPECT_FALSE(none.showsPicture());
    EXPECT_TRUE(good.isMuted());
    EXPECT_EQ(none.sizeHint(), QSize(64, 64));
}
