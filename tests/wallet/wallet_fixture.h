#pragma once

// A signed-in context on the fake backend with the push socket connected to a fake push server,
// a shown 1280 × 800 window under an overlay host whose layers open and close at once, and a
// qrProvider whose answers the test releases one by one, in any order: the frame of the payment
// dialog's and the store's tests.
#include "foundation/json.h"
#include "models/wallet/payment_qr_code.h"
#include "services/api_service.h"
#include "services/user/user_service.h"
#include "services/websocket_service.h"
#include "support/fake_backend.h"
#include "support/fake_push_server.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "widgets/dialogs/payment_dialog.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"

#include <QCoro/QCoroTimer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace orvo::test {

inline PaymentQRCode qrCode(const QString& link, const QString& orderNo, int refreshSecond = 60) {
    PaymentQRCode code;
    code.qrCode = link;
    code.orderNo = orderNo;
    code.refreshSecond = refreshSecond;
    return code;
}

// Order requests that wait until the test answers them.
class ScriptedOrders {
public:
    struct Call {
        QString payType;
        QTimer gate;
        std::optional<PaymentQRCode> answer;
        bool fail = false;
    };

    QrProvider provider() {
        return [this](QString payType) { return order(std::move(payType)); };
    }
    int count() const { return int(m_calls.size()); }
    const Call& call(int i) const { return *m_calls.at(size_t(i)); }
    QStringList payTypes() const {
        QStringList types;
        for (const auto& c : m_calls)
            types << c->payType;
        return types;
    }
    void answer(int i, std::optional<PaymentQRCode> code) {
        m_calls.at(size_t(i))->answer = std::move(code);
        release(i);
    }
    void fail(int i) {
        m_calls.at(size_t(i))->fail = true;
        release(i);
    }
    // The number of requests that have completed in the dialog's eyes.
    int released() const { return m_released; }

private:
    void release(int i) {
        Call& c = *m_calls.at(size_t(i));
        c.gate.start(0);
    }
    QCoro::Task<std::optional<PaymentQRCode>> order(QString payType) {
        auto call = std::make_unique<Call>();
        call->payType = payType;
        call->gate.setSingleShot(true);
        call->gate.start(std::chrono::hours(1)); // until released
        Call* c = call.get();
        m_calls.push_back(std::move(call));
        co_await c->gate;
        ++m_released;
        if (c->fail)
            throw std::runtime_error("the order could not be created");
        co_return c->answer;
    }

    std::vector<std::unique_ptr<Call>> m_calls;
    int m_released = 0;
};

class WalletFixture : public ::testing::Test {
protected:
    WalletFixture() {
        api = &provideApiServices(ctx.context(), backend);
        EXPECT_TRUE(push.listen());
        ctx->mutableConfig().wsUrl = push.url();
        ws = &ctx->provide<WebSocketService>(std::make_unique<WebSocketService>(ctx.context()));
        ws->setSessionSource(SessionSource::fixed(QStringLiteral("t-1"), QStringLiteral("7")));
        window = std::make_unique<QWidget>();
        window->resize(1280, 800);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        host = new OverlayHost(window.get());
        host->setAnimationsEnabled(false);
        host->registerIn(ctx.context());
        window->show();
        runTask(UserService::instance().saveUserInfo(Json{
            {"user", {{"id", "7"}, {"nickname", "tester"}, {"phone", "13800001234"}}}, {"token", "t-1"}}));
        backend.setAnswer(
            QStringLiteral("/userProperty/getProperty"),
            FakeAnswer::ok(Json{{"balance", "100.00"}, {"rebate", "0"}, {"phone", "13800001234"}}));
    }

    void connectPush() {
        ws->connect();
        ASSERT_TRUE(waitUntil([&] { return ws->isConnected(); }));
    }

    // Opens the dialog and waits for its first order request.
    PaymentDialog* openDialog(PaymentDialogOptions options) {
        if (!options.qrProvider)
            options.qrProvider = orders.provider();
        const int before = orders.count();
        m_open = std::make_unique<QCoro::Task<>>(PaymentDialog::open(window.get(), std::move(options)));
        auto* dialog = topDialog();
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(waitUntil([&] { return orders.count() > before; }));
        return dialog;
    }
    PaymentDialog* topDialog() const {
        ModalLayer* top = host->topModal();
        return top ? qobject_cast<PaymentDialog*>(top->card()) : nullptr;
    }
    bool dialogClosed() const { return m_open && m_open->isReady(); }

    // Pushes a "pay_notice" with `body` and waits until every listener has had it.
    void pushNotice(const Json& body) {
        int seen = 0;
        WebSocketService::ListenerHandle probe =
            ws->listen(QStringLiteral("pay_notice"), [&seen](const Json&) { ++seen; });
        push.sendText(dumpJsonText(Json{{"type", "pay_notice"}, {"body", body}}));
        ASSERT_TRUE(waitUntil([&] { return seen == 1; }));
    }

    TestContext ctx;
    FakeBackend backend;
    FakePushServer push;
    ApiService* api = nullptr;
    WebSocketService* ws = nullptr;
    std::unique_ptr<QWidget> window;
    OverlayHost* host = nullptr;
    ScriptedOrders orders;

private:
    std::unique_ptr<QCoro::Task<>> m_open;
};

} // namespace orvo::test
