// One text frame from the push connection, through the same frame handling the connection
// uses, to recording listeners. Checked besides the sanitizers: a message reaches exactly the
// listeners of its type, once each and with its body; a throwing listener stops no other; a
// listener removed by an earlier one during the same dispatch is skipped. The conversation pages'
// readings of their bodies (the conversation id of any kind, a pushed message as a chat record)
// refuse a body only with JsonError. The payment dialog's reading of "pay_notice" takes any body:
// it never throws, reports paid only for the state "ok" and names an order only when the body has one.
#include "fuzz_support.h"

#include "models/friend/friend_record.h"
#include "models/push_dispatcher.h"
#include "models/wallet/pay_notice.h"
#include "models/websocket_message.h"

#include <map>
#include <stdexcept>
#include <vector>

using namespace orvo;

namespace {

const char* const kTypes[] = {"chat_new_msg",
                              "friend_session_unread",
                              "friend_ask_unread",
                              "pay_notice",
                              "channel_new_msg",
                              "",
                              "ping",
                              "chat_create_session",
                              "chat_update_session",
                              "chat_delete_session"};

// What the conversation list and page read of a push body.
void readAsConversationPages(const QString& type, const Json& body) {
    if (!body.is_object())
        return;
    for (const char* key : {"id", "sessionId"})
        if (body.contains(key))
            idTextOf(body.at(key));
    if (type != QLatin1String("chat_new_msg"))
        return;
    try {
        FriendRecord::fromJson(body).toChatMessage().toJson();
    } catch (const JsonError&) {
    }
}

// What the payment dialog reads of a "pay_notice" body.
void readAsPaymentDialog(const Json& body) {
    const PayNotice notice = PayNotice::read(body);
    const bool ok = body.is_object() && body.contains("state") && body.at("state") == "ok";
    fuzz::expect(notice.paid == ok, "a notice is read as paid without the state \"ok\", or not with it");
    const bool named = body.is_object() && hasValue(body, "orderNo");
    fuzz::expect(notice.orderNo.has_value() == named, "a notice's order number is lost or made up");
}

struct Recorder {
    std::map<QString, std::vector<Json>> received; // by the type the listener was added for
    int removedCalls = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString frame = QString::fromUtf8(fuzz::bytes(data, size));

    PushDispatcher dispatcher;
    Recorder recorder;
    for (const char* t : kTypes) {
        const QString type = QString::fromUtf8(t);
        dispatcher.addListener(
            type, [&recorder, type](const Json& body) { recorder.received[type].push_back(body); });
    }
    // A listener that fails, then one that removes the listener after it, then that listener:
    // the failure is contained and the removed one is not called.
    const QString busy = QStringLiteral("chat_new_msg");
    dispatcher.addListener(busy, [](const Json&) { throw std::runtime_error("listener failure"); });
    PushDispatcher::ListenerId doomed = 0;
    dispatcher.addListener(
        busy, [&dispatcher, &doomed, busy](const Json&) { dispatcher.removeListener(busy, doomed); });
    doomed = dispatcher.addListener(busy, [&recorder](const Json&) { ++recorder.removedCalls; });
    const QString payNotice = QStringLiteral("pay_notice");
    dispatcher.addListener(payNotice, readAsPaymentDialog);

    const PushDispatcher::FrameOutcome outcome = dispatcher.handleTextFrame(frame);

    std::optional<WebSocketMessage> message;
    try {
        message = WebSocketMessage::parse(frame);
    } catch (const JsonError&) {
    }
    if (message)
        readAsConversationPages(message->type, message->body);
    const bool ping = frame == QLatin1String("ping") || (message && message->type == QLatin1String("ping"));
    if (ping) {
        fuzz::expect(outcome == PushDispatcher::FrameOutcome::Ping, "a ping is not answered");
    } else if (!message) {
        fuzz::expect(outcome == PushDispatcher::FrameOutcome::Malformed, "a broken frame is not reported");
    } else {
        fuzz::expect(outcome == PushDispatcher::FrameOutcome::Dispatched, "a message is not dispatched");
    }
    fuzz::expect(recorder.removedCalls == 0, "a listener removed during the dispatch was called");
    for (const auto& [type, bodies] : recorder.received) {
        const bool addressed = outcome == PushDispatcher::FrameOutcome::Dispatched && message->type == type;
        fuzz::expect(bodies.size() == (addressed ? 1u : 0u),
                     "a listener got a message of another type or twice", type);
        if (addressed)
            fuzz::expect(bodies.front() == message->body, "a listener got another body", type);
    }
    const bool busyAddressed = outcome == PushDispatcher::FrameOutcome::Dispatched && message->type == busy;
    fuzz::expect(dispatcher.listenerCount(busy) == (busyAddressed ? 3 : 4),
                 "the dispatch lost a listener or kept the removed one");
    fuzz::expect(dispatcher.listenerCount(payNotice) == 2, "the dispatch lost a payment listener");
    return 0;
}
