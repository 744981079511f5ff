#include "foundation/navigator.h"
#include "services/platform/desktop/http_service_exchange.h"
#include "services/platform/desktop/http_service_host.h"
#include "services/platform/desktop/http_service_router.h"
#include "widgets/channel/channel_invite_card.h"
#include "widgets/channel/channel_invite_dialog.h"

#include <QLabel>
#include <QRandomGenerator>
#include <QWidget>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

class FakeHost final : public HttpServiceHost {
public:
    int raised = 0;
    std::vector<ChannelInviteInfo> invites;
    void showMainWindow() override { ++raised; }
    void bringMainWindowToFront() override {}
    bool isLoggedIn() override { return true; }
    Navigator* navigator() override { return nullptr; }
    QList<Channel> joinedChannels() override { return {}; }
    bool isInviteShown() override { return false; }
    void showInvite(const ChannelInviteInfo& invite) override { invites.push_back(invite); }
};

int statusOf(const QByteArray& response) {
    if (!response.startsWith("HTTP/1.1 "))
        return 0;
    return response.mid(9, 3).toInt();
}

class ExchangeTest : public ::testing::Test {
protected:
    FakeHost host;
    HttpServiceRouter router{HttpServicePolicy{17715, "https://www.orvo.gg"}, host};
};

} // namespace

TEST_F(ExchangeTest, AnswersTheSameWhateverTheChunking) {
    const QByteArray request = "GET /windowToTop HTTP/1.1\r\nHost: localhost:17715\r\n\r\n";
    const QByteArray whole = HttpServiceExchange::respond(router, request);
    EXPECT_EQ(statusOf(whole), 200);

    HttpServiceExchange bytewise(router);
    std::optional<HttpServiceResponse> answer;
    for (qsizetype i = 0; i < request.size(); ++i) {
        ASSERT_FALSE(answer) << "answered before the request was complete";
        answer = bytewise.feed(QByteArrayView(request).sliced(i, 1));
    }
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->serialize(), whole);
    EXPECT_FALSE(bytewise.feed("more").has_value()); // one answer per exchange
}

TEST_F(ExchangeTest, TheHeadCapHoldsWhateverTheChunking) {
    const HttpServiceLimits limits{64, 8, 512};
    const QByteArray start = "GET /windowToTop HTTP/1.1\r\nHost: localhost:17715\r\nX: ";
    for (const int headBytes : {64, 65}) {
        SCOPED_TRACE(headBytes);
        const QByteArray request = start + QByteArray(headBytes - start.size(), 'a') + "\r\n\r\n";
        const int expected = headBytes <= limits.maxHeadBytes ? 200 : 431;
        EXPECT_EQ(statusOf(HttpServiceExchange::respond(router, request, limits)), expected);
        // Byte by byte, the head and part of the blank line pass the cap before the blank line ends.
        HttpServiceExchange bytewise(router, limits);
        std::optional<HttpServiceResponse> answer;
        for (qsizetype i = 0; i < request.size() && !answer; ++i)
            answer = bytewise.feed(QByteArrayView(request).sliced(i, 1));
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, expected);
    }
}

TEST_F(ExchangeTest, AnOversizedBodyIsRefusedFromItsHeadersAlone) {
    HttpServiceExchange exchange(router);
    const auto answer = exchange.feed("POST /showChannelInvite HTTP/1.1\r\nHost: 127.0.0.1:17715\r\n"
                                      "Origin: https://www.orvo.gg\r\nContent-Type: application/json\r\n"
                                      "Content-Length: 65537\r\n\r\n");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 413);
    EXPECT_FALSE(exchange.requestComplete());
}

TEST_F(ExchangeTest, AForeignOriginIsRefusedBeforeTheBodyArrives) {
    HttpServiceExchange exchange(router);
    const auto answer = exchange.feed("POST /showChannelInvite HTTP/1.1\r\nHost: 127.0.0.1:17715\r\n"
                                      "Origin: https://evil.example\r\nContent-Type: application/json\r\n"
                                      "Content-Length: 100\r\n\r\n{");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 403);
    EXPECT_TRUE(host.invites.empty());
}

TEST_F(ExchangeTest, BodyAcrossChunksReachesTheHandler) {
    const QByteArray body = R"({"id":"i","channelId":"c","channelSonId":"s","code":"Xy9","userId":"u",)"
                            R"("nickname":"n","headPortrait":"","channelName":"频道","channelIcon":"",)"
                            R"("channelOnlineNum":1,"channelNum":2})";
    HttpServiceExchange exchange(router);
    EXPECT_FALSE(
        exchange.feed("POST /showChannelInvite HTTP/1.1\r\nHost: 127.0.0.1:17715\r\n"
                      "Origin: https://www.orvo.gg\r\nContent-Type: application/json; charset=utf-8\r\n"
                      "Content-Length: " +
                      QByteArray::number(body.size()) + "\r\n\r\n" + body.left(10)));
    const auto answer = exchange.feed(body.mid(10));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 500); // no screen to show it on
    EXPECT_EQ(host.raised, 1);
}

TEST_F(ExchangeTest, ArbitraryBytesAlwaysGetAWellFormedRefusal) {
    const std::vector<QByteArray> inputs = {
        "",
        "\r\n\r\n",
        "GET\r\n\r\n",
        "GET / HTTP/2\r\n\r\n",
        "GET /windowToTop HTTP/1.1\r\nHost\r\n\r\n",
        "GET /windowToTop HTTP/1.1\r\nHost: 127.0.0.1:17715\r\nContent-Length: -1\r\n\r\n",
        "GET /windowToTop HTTP/1.1\r\nHost: 127.0.0.1:17715\r\nContent-Length: 99999999999999999999\r\n\r\n",
        "GET /window\x01ToTop HTTP/1.1\r\nHost: 127.0.0.1:17715\r\n\r\n",
        "GET /windowToTop HTTP/1.1\r\nHost: 127.0.0.1:17715\r\nX: a\x7f\r\n\r\n",
        QByteArray(20000, 'A')};
    for (const QByteArray& input : inputs) {
        SCOPED_TRACE(input.left(60).toStdString());
        const int status = statusOf(HttpServiceExchange::respond(router, input));
        EXPECT_GE(status, 400);
        EXPECT_LT(status, 600);
    }
    QRandomGenerator random(20260115);
    for (int i = 0; i < 300; ++i) {
        QByteArray noise(random.bounded(1, 400), Qt::Uninitialized);
        for (char& c : noise)
            c = static_cast<char>(random.bounded(256));
        if (i % 3 == 0)
            noise.prepend("POST /showChannelInvite HTTP/1.1\r\n");
        EXPECT_GE(statusOf(HttpServiceExchange::respond(router, noise)), 400);
    }
    EXPECT_EQ(host.raised, 0);
}

TEST(HttpServiceRouter, Origins) {
    EXPECT_EQ(HttpServiceRouter::normalizedOrigin("HTTPS://WWW.Orvo.gg:443"), "https://www.orvo.gg");
    EXPECT_EQ(HttpServiceRouter::normalizedOrigin("http://127.0.0.1:18080/"), "http://127.0.0.1:18080");
    for (const char* bad : {"null", "", "file:///etc", "https://u:p@www.orvo.gg", "https://www.orvo.gg/x"})
        EXPECT_EQ(HttpServiceRouter::normalizedOrigin(QString::fromUtf8(bad)), "") << bad;
    EXPECT_TRUE(HttpServiceRouter::isValidInviteCode("AbC_12-x"));
    for (const char* bad : {"", "a b", "a/b", "..", "码", "a%2Fb"})
        EXPECT_FALSE(HttpServiceRouter::isValidInviteCode(QString::fromUtf8(bad))) << bad;
}

TEST(ChannelInviteDialog, ShowsEveryFieldAsPlainText) {
    ChannelInviteDialogArgs args;
    args.nickname = "<img src=x onerror=alert(1)>";
    args.channelName = "<b>频道</b>";
    args.code = "Xy9";
    args.channelNum = 12;
    args.channelOnlineNum = 0;
    ChannelInviteDialog dialog(args, {}, {}, false);
    const auto labels = dialog.findChildren<QLabel*>();
    ASSERT_FALSE(labels.isEmpty());
    for (const QLabel* label : labels)
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(dialog.card()->channelNameLabel()->text(), "<b>频道</b>");
    EXPECT_EQ(dialog.card()->inviterLabel()->text(), "<img src=x onerror=alert(1)> 邀请你加入服务器");
    EXPECT_EQ(dialog.card()->onlineLabel()->text(), "0人在线");
    EXPECT_EQ(dialog.card()->membersLabel()->text(), "12成员");
}
