// The avatar: dot geometry, SVG detection, the default picture for broken addresses, taps.
#include "account/login_fixture.h"
#include "widgets/user/user_avatar.h"

#include <QTest>

using namespace orvo;
using namespace orvo::test;

TEST(Avatar, OnlineDotGeometry) {
    struct Case {
        qreal size;
        QRectF dot;
        qreal border;
    } cases[] = {
        {40, {30, 30, 10, 10}, 2},
        {72, {54, 54, 18, 18}, 3.6},
        {32, {24, 24, 8, 8}, 1.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(UserAvatar::onlineDotRect(c.size), c.dot);
        EXPECT_DOUBLE_EQ(UserAvatar::onlineDotBorder(c.size), c.border);
    }
    EXPECT_EQ(UserAvatar::onlineDotColor(true), QColor(0x3B, 0xA5, 0x5C));
    EXPECT_EQ(UserAvatar::onlineDotColor(false), QColor(0x74, 0x7F, 0x8D));
}

TEST(Avatar, SvgIsRecognisedByTheExtensionInAnyCase) {
    struct Case {
        const char* url;
        bool svg;
    } cases[] = {
        {"https://cdn.example.com/a/face.svg", true},
        {"https://cdn.example.com/a/FACE.SVG", true},
        {"assets/images/x.Svg", true},
        {"https://cdn.example.com/a/face.svg.png", false},
        {"https://cdn.example.com/a/face.svgz", false},
        {"svg", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(UserAvatar::isSvgAddress(QString::fromUtf8(c.url)), c.svg);
    }
}

class AvatarPictureTest : public AccountUiFixture {
protected:
    QString serve(const QString& path, FakeAnswer answer) {
        backend.setAnswer(path, std::move(answer));
        return backend.rootUrl() + path;
    }
};

TEST_F(AvatarPictureTest, BrokenOrEmptyAddressesShowTheDefaultPicture) {
    const QByteArray png = QByteArray::fromBase64(pngBase64({64, 64}, Qt::red).toLatin1());
    const QString good = serve("/media/face.png", FakeAnswer::raw(200, "image/png", png));
    const QString svg = serve(
        "/media/FACE.SVG",
        FakeAnswer::raw(
            200, "image/svg+xml",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#0f0"/></svg>)"));
    const QString missing = serve("/media/missing.png", FakeAnswer::raw(404, "text/plain", "no"));
    const QString junk = serve("/media/junk.png", FakeAnswer::raw(200, "image/png", "not a picture"));
    struct Case {
        QString url;
        bool picture;
    } cases[] = {{good, true},  {svg, true}, {missing, false},
                 {junk, false}, {"", false}, {"javascript:alert(1)", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        UserAvatar avatar(c.url, 40, false);
        avatar.show();
        ASSERT_TRUE(waitUntil([&] { return !avatar.isLoadingPicture(); }));
        EXPECT_EQ(avatar.showsPicture(), c.picture);
        EXPECT_EQ(avatar.sizeHint(), QSize(40, 40));
    }
    // A new address replaces the picture; the answer for the old one is dropped.
    UserAvatar avatar(good, 40);
    avatar.setImageUrl(missing);
    ASSERT_TRUE(waitUntil([&] { return !avatar.isLoadingPicture(); }));
    waitUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_FALSE(avatar.showsPicture());
}

TEST_F(AvatarPictureTest, TapRunsTheActionAnywhereOnTheAvatar) {
    int taps = 0;
    UserAvatar avatar(
        "", 40, std::nullopt, [&] { ++taps; }, "group");
    avatar.show();
    EXPECT_TRUE(avatar.isGroup());
    QTest::mouseClick(&avatar, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(&avatar, Qt::LeftButton, {}, QPoint(38, 38));
    EXPECT_EQ(taps, 2);
    avatar.setOnTap({});
    QTest::mouseClick(&avatar, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(taps, 2);
}
