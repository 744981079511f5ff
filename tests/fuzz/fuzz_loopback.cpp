// Bytes that reach the loopback endpoint: a web page or any local program may send them. They
// go through the same socket-free exchange the server runs per connection (parser, screening,
// routes), against a recording host. Checked besides the sanitizers: the answer does not depend
// on how the bytes were split; only a request that passes the screening acts on the client; an
// invitation reaches the dialog only with a plain code and web picture addresses; navigation
// stays inside one channel route; no answer header can be split or names another origin.
#include "fuzz_support.h"

#include "foundation/navigator.h"
#include "services/platform/desktop/http_service_exchange.h"
#include "services/platform/desktop/http_service_host.h"
#include "services/platform/desktop/http_service_parser.h"
#include "services/platform/desktop/http_service_router.h"

#include <QRegularExpression>
#include <QUrl>
#include <vector>

using namespace orvo;

namespace {

constexpr quint16 kPort = 17715;
const char* const kWebOrigin = "https://www.orvo.gg";

class RecordingNavigator final : public Navigator {
public:
    std::vector<QString> locations;
    bool hasScreen() const override { return true; }
    QString currentLocation() const override { return QStringLiteral("/friend/friend-info/online"); }
    void go(const QString& location, const QVariant&) override { locations.push_back(location); }
};

class RecordingHost final : public HttpServiceHost {
public:
    RecordingNavigator nav;
    int shown = 0;
    std::vector<ChannelInviteInfo> invites;
    void showMainWindow() override { ++shown; }
    void bringMainWindowToFront() override {}
    bool isLoggedIn() override { return true; }
    Navigator* navigator() override { return &nav; }
    QList<Channel> joinedChannels() override {
        Channel joined;
        joined.id = QStringLiteral("c1");
        joined.defaultChannel = QStringLiteral("s1");
        return {joined};
    }
    bool isInviteShown() override { return false; }
    void showInvite(const ChannelInviteInfo& invite) override { invites.push_back(invite); }
    bool acted() const { return shown > 0 || !invites.empty() || !nav.locations.empty(); }
};

bool isWebAddressOrEmpty(const QString& address) {
    if (address.isEmpty())
        return true;
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}

void checkAnswer(const HttpServiceResponse& answer, const QString& detail) {
    for (const auto& [name, value] : answer.headers) {
        fuzz::expect(!name.contains('\r') && !name.contains('\n') && !value.contains('\r') &&
                         !value.contains('\n'),
                     "an answer header holds a line break", detail);
        if (name.compare("Access-Control-Allow-Origin", Qt::CaseInsensitive) == 0)
            fuzz::expect(value == kWebOrigin, "an answer allows another origin", detail);
        fuzz::expect(name.compare("Access-Control-Allow-Credentials", Qt::CaseInsensitive) != 0,
                     "an answer allows credentials", detail);
    }
}

// The same bytes as a slow client sends them, in small pieces: the same answer and actions as
// `whole` and `wholeHost` got from the bytes in one piece.
void checkSplitting(const HttpServicePolicy& policy, const QByteArray& bytes, HttpServiceLimits limits,
                    qsizetype piece, const QByteArray& whole, const RecordingHost& wholeHost,
                    const QString& detail) {
    RecordingHost host;
    HttpServiceRouter router(policy, host);
    HttpServiceExchange exchange(router, limits);
    std::optional<HttpServiceResponse> answer;
    for (qsizetype at = 0; at < bytes.size() && !answer; at += piece)
        answer = exchange.feed(QByteArrayView(bytes).sliced(at, qMin(piece, bytes.size() - at)));
    if (!answer)
        answer = exchange.timedOut();
    fuzz::expect(answer.has_value(), "an exchange ended without an answer", detail);
    fuzz::expect(!exchange.feed("GET / HTTP/1.1\r\n\r\n").has_value(), "an exchange answered twice", detail);
    fuzz::expect(answer->serialize() == whole, "the answer depends on how the request was split", detail);
    fuzz::expect(host.shown == wholeHost.shown && host.invites.size() == wholeHost.invites.size() &&
                     host.nav.locations == wholeHost.nav.locations,
                 "the actions depend on how the request was split", detail);
    checkAnswer(*answer, detail);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::bytes(data, size);
    const HttpServicePolicy policy{kPort, QString::fromLatin1(kWebOrigin)};
    const QString detail = QString::fromLatin1(bytes.left(600).toPercentEncoding(" :/\r\n{}\","));

    // The whole request in one piece, as the server's caps stand.
    RecordingHost host;
    HttpServiceRouter router(policy, host);
    const QByteArray whole = HttpServiceExchange::respond(router, bytes);
    const qsizetype piece = qsizetype(size % 7) + 1;
    checkSplitting(policy, bytes, {}, piece, whole, host, detail);

    // Tight caps, so short inputs reach the refusals of long heads, many headers and big bodies.
    const HttpServiceLimits tight{256, 8, 512};
    RecordingHost tightHost;
    HttpServiceRouter tightRouter(policy, tightHost);
    checkSplitting(policy, bytes, tight, piece, HttpServiceExchange::respond(tightRouter, bytes, tight),
                   tightHost, detail);

    // Acting on the client needs a complete request that passes the screening.
    if (host.acted()) {
        HttpServiceParser parser;
        parser.feed(bytes);
        fuzz::expect(parser.state() == HttpServiceParser::State::Complete, "an incomplete request acted",
                     detail);
        fuzz::expect(!router.screen(parser.request()).has_value(), "a refused request acted", detail);
        const HttpServiceRequest& request = parser.request();
        if (request.method == "POST") {
            const auto origin = request.header("origin");
            fuzz::expect(origin && QString::fromLatin1(*origin).compare(QString::fromLatin1(kWebOrigin),
                                                                        Qt::CaseInsensitive) == 0,
                         "a POST from another origin acted", detail);
        }
    }
    for (const ChannelInviteInfo& invite : host.invites) {
        fuzz::expect(HttpServiceRouter::isValidInviteCode(invite.code), "an invitation with an unsafe code",
                     detail);
        fuzz::expect(isWebAddressOrEmpty(invite.channelIcon) && isWebAddressOrEmpty(invite.headPortrait),
                     "an invitation with a picture address that is not a web address", detail);
    }
    static const QRegularExpression channelRoute(QStringLiteral("^/channel/[^/?#]*/[^/?#]*$"));
    for (const QString& location : host.nav.locations)
        fuzz::expect(channelRoute.match(location).hasMatch(), "navigation left the channel route", location);
    return 0;
}
