#pragma once

// Shared pieces of the sign-in, captcha and user-card widget tests: a context over the fake
// backend, a shown page with an overlay host, scripted captchas and pointer helpers.
#include "foundation/navigator.h"
#include "services/api_service.h"
#include "support/fake_backend.h"
#include "support/png_bytes.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "widgets/captcha/captcha_timings.h"
#include "widgets/overlay/overlay_host.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace orvo::test {

inline QString pngBase64(QSize size, QColor color) {
    return QString::fromLatin1(pngBytes(size, color).toBase64());
}

// A puzzle answer with real pictures and the given token.
inline FakeAnswer captchaAnswer(const QString& token) {
    return FakeAnswer::ok(Json{{"originalImageBase64", pngBase64({400, 200}, QColor(0x33, 0x66, 0x99))},
                               {"jigsawImageBase64", pngBase64({60, 200}, QColor(0xff, 0xcc, 0x00))},
                               {"token", token}});
}

inline FakeAnswer checkAnswer(bool result) {
    return FakeAnswer::ok(Json{{"result", result}});
}

// Pointer events at real-number positions (QTest only takes whole pixels).
inline void sendMouse(QWidget* widget, QEvent::Type type, QPointF pos, Qt::MouseButtons buttons) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
inline void press(QWidget* w, QPointF pos) {
    sendMouse(w, QEvent::MouseButtonPress, pos, Qt::LeftButton);
}
inline void moveTo(QWidget* w, QPointF pos) {
    sendMouse(w, QEvent::MouseMove, pos, Qt::LeftButton);
}
inline void release(QWidget* w, QPointF pos) {
    sendMouse(w, QEvent::MouseButtonRelease, pos, Qt::NoButton);
}
inline void click(QWidget* w, QPointF pos) {
    press(w, pos);
    release(w, pos);
}

// Records where the code under test navigates.
class RecordingNavigator : public Navigator {
public:
    bool hasScreen() const override { return true; }
    QString currentLocation() const override { return locations.isEmpty() ? QString() : locations.back(); }
    void go(const QString& location, const QVariant&) override { locations << location; }
    QStringList locations;
};

// A context on the fake backend with short captcha waits, and a shown page under an overlay host
// whose layers open and close at once.
class AccountUiFixture : public ::testing::Test {
protected:
    AccountUiFixture() {
        api = &provideApiServices(ctx.context(), backend);
        ctx->provide<CaptchaTimings>(std::make_unique<CaptchaTimings>(CaptchaTimings{
            std::chrono::milliseconds(1), std::chrono::milliseconds(10), std::chrono::milliseconds(5)}));
        page = std::make_unique<QWidget>();
        page->resize(1000, 700);
        host = new OverlayHost(page.get());
        host->setAnimationsEnabled(false);
        host->registerIn(ctx.context());
        page->show();
    }

    int requests(const QString& path) const { return backend.count(path); }

    TestContext ctx;
    FakeBackend backend;
    ApiService* api = nullptr;
    std::unique_ptr<QWidget> page;
    OverlayHost* host = nullptr;
};

} // namespace orvo::test
