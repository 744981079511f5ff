// Text nested far deeper than any real answer, through every entry where outside JSON comes in:
// each refuses it cleanly instead of running the parser out of stack.
#include "foundation/delta/delta_document.h"
#include "foundation/navigator.h"
#include "models/push_dispatcher.h"
#include "services/api_service_envelope.h"
#include "services/platform/desktop/http_service_exchange.h"
#include "services/platform/desktop/http_service_host.h"
#include "services/platform/desktop/http_service_router.h"
#include "services/platform/texts.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

QByteArray nested(int levels) {
    return QByteArray(levels, '[') + QByteArray(levels, ']');
}

class SilentHost final : public HttpServiceHost {
public:
    int invites = 0;
    void showMainWindow() override {}
    void bringMainWindowToFront() override {}
    bool isLoggedIn() override { return true; }
    Navigator* navigator() override { return nullptr; }
    QList<Channel> joinedChannels() override { return {}; }
    bool isInviteShown() override { return false; }
    void showInvite(const ChannelInviteInfo&) override { ++invites; }
};

} // namespace

TEST(HostileJson, DeepNestingFailsCleanlyAtEveryEntry) {
    const QByteArray deep = nested(100'000);

    EXPECT_THROW(ApiEnvelope::parse(R"({"body":)" + deep + R"(,"status":200,"message":"ok"})"),
                 MalformedAnswer);

    PushDispatcher push;
    int delivered = 0;
    push.addListener("chat_new_msg", [&](const Json&) { ++delivered; });
    EXPECT_EQ(
        push.handleTextFrame(QString::fromLatin1(R"({"type":"chat_new_msg","body":{"x":)" + deep + "}}")),
        PushDispatcher::FrameOutcome::Malformed);
    EXPECT_EQ(delivered, 0);

    EXPECT_FALSE(
        DeltaDocument::tryFromText(QString::fromLatin1(R"([{"insert":"a","attributes":{"x":)" + deep + "}}]"))
            .has_value());

    // The loopback endpoint's body cap still holds 32,768 levels.
    SilentHost host;
    HttpServiceRouter router(HttpServicePolicy{17715, "https://www.orvo.gg"}, host);
    const QByteArray body = nested(32 * 1024);
    const QByteArray answer = HttpServiceExchange::respond(
        router, "POST /showChannelInvite HTTP/1.1\r\nHost: 127.0.0.1:17715\r\nOrigin: https://www.orvo.gg\r\n"
                "Content-Type: application/json\r\nContent-Length: " +
                    QByteArray::number(body.size()) + "\r\n\r\n" + body);
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 400")) << answer.left(200).toStdString();
    EXPECT_TRUE(answer.contains(platform_texts::invalidJson.toUtf8()));
    EXPECT_EQ(host.invites, 0);
}
