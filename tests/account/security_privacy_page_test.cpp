#include "account/login_fixture.h"
#include "account/settings_fixture.h"
#include "pages/settings/security_privacy/security_privacy_page.h"
#include "pages/settings/security_privacy/texts.h"
#include "widgets/captcha/block_puzzle_captcha.h"
#include "widgets/captcha/captcha_timings.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/verify_code_input.h"
#include "widgets/settings/logoff_confirm_dialog.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace orvo;
namespace t = orvo::security_texts;

namespace {

const QString kUpdate = QStringLiteral("/user/updatePassword");
const QString kLogOff = QStringLiteral("/user/logOff");
const QString kSms = QStringLiteral("/sms/sendPasswordSms");

class SecurityTest : public test::SettingsFixture {
protected:
    std::unique_ptr<SecurityPrivacyPage> open() {
        auto page = std::make_unique<SecurityPrivacyPage>(window.get());
        page->show();
        return page;
    }
};

TEST_F(SecurityTest, ChecksTheFieldsBeforeAskingAndSendsTrimmedText) {
    auto page = open();
    EXPECT_EQ(page->phoneField()->text(), "13800000000");
    const struct {
        const char* password;
        const char* confirm;
        const char* code;
        const char* error; // null: the request goes out
    } cases[] = {
        {"", "abc123", "1234", "请填写完整信息"},    {"abc123", "  ", "1234", "请填写完整信息"},
        {"abc123", "abc123", " ", "请填写完整信息"}, {"abc123", "abc124", "1234", "两次输入的密码不一致"},
        {" abc123 ", "abc123  ", " 1234 ", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password + std::string("|") + c.confirm + "|" + c.code);
        ctx.toasts().clear();
        page->newPasswordField()->setText(QString::fromUtf8(c.password));
        page->confirmPasswordField()->setText(QString::fromUtf8(c.confirm));
        page->codeField()->setText(QString::fromUtf8(c.code));
        if (c.error) {
            page->changeButton()->click();
            EXPECT_EQ(ctx.toasts().errors(), QStringList{QString::fromUtf8(c.error)});
            EXPECT_EQ(backend.count(kUpdate), 0);
            continue;
        }
        backend.enqueue(kUpdate, test::FakeAnswer::envelope(400, QStringLiteral("验证码错误")));
        page->changeButton()->click();
        EXPECT_TRUE(page->isLoading());
        ASSERT_TRUE(test::waitUntil([&] { return !page->isLoading(); }));
        EXPECT_EQ(backend.last().json(),
                  (Json{{"password", "abc123"}, {"confirmPassword", "abc123"}, {"code", "1234"}}));
        EXPECT_EQ(page->codeField()->text(), " 1234 "); // refused: the fields keep their text
        EXPECT_TRUE(UserService::instance().isLoggedIn());
    }
}

TEST_F(SecurityTest, ASuccessfulChangeSignsOutAndGoesToLogin) {
    auto page = open();
    QPointer<SecurityPrivacyPage> guard = page.get();
    page->newPasswordField()->setText("n3w");
    page->confirmPasswordField()->setText("n3w");
    page->codeField()->setText("5678");
    backend.enqueue(kUpdate, test::FakeAnswer::okWithoutBody());
    page->changeButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return !navigator->locations.isEmpty(); }));
    EXPECT_EQ(navigator->locations, QStringList{QStringLiteral("/login")});
    EXPECT_FALSE(UserService::instance().isLoggedIn());
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{t::kChanged});
    EXPECT_EQ(page->codeField()->text(), QString());
}

TEST_F(SecurityTest, CountdownStartsOnlyAfterTheSmsWasSent) {
    ctx->provide<CaptchaTimings>(std::make_unique<CaptchaTimings>(CaptchaTimings{
        std::chrono::milliseconds(1), std::chrono::milliseconds(10), std::chrono::milliseconds(5)}));
    backend.setAnswer("/captcha/get", test::captchaAnswer("tok-cap"));
    backend.setAnswer("/captcha/check", test::checkAnswer(true));
    auto page = open();
    VerifyCodeInput* input = page->codeField();
    EXPECT_EQ(input->buttonText(), t::kGetCode);
    const struct {
        const char* name;
        bool solve;
        std::optional<test::FakeAnswer> sms; // none: the captcha is closed unsolved
        QStringList errors;
        QStringList successes;
    } cases[] = {
        {"closed unsolved", false, std::nullopt, {}, {}},
        {"refused",
         true,
         test::FakeAnswer::envelope(500, QStringLiteral("发送太频繁")),
         {QStringLiteral("发送太频繁"), t::kCodeFailed},
         {}},
        {"sent", true, test::FakeAnswer::okWithoutBody(), {}, {t::kCodeSent}},
    };
    int smsSent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.toasts().clear();
        // The test clock lets the countdown run down at once, so its start is read off its steps.
        QSignalSpy steps(input, &VerifyCodeInput::countdownChanged);
        if (c.sms)
            backend.enqueue(kSms, *c.sms);
        input->pressSend();
        ASSERT_TRUE(test::waitUntil([&] { return topCard<BlockPuzzleCaptcha>() != nullptr; }));
        auto* captcha = topCard<BlockPuzzleCaptcha>();
        ASSERT_TRUE(test::waitUntil([&] { return captcha->hasToken(); }));
        EXPECT_EQ(input->countdown(), 0); // not when the captcha opens
        if (!c.solve) {
            host->topModal()->dismiss();
            ASSERT_TRUE(test::waitUntil([&] { return host->topModal() == nullptr; }));
        } else {
            const QPointF knob = captcha->knobRect().center();
            test::press(captcha, knob);
            test::moveTo(captcha, knob + QPointF(120, 0));
            test::release(captcha, knob + QPointF(120, 0));
            ASSERT_TRUE(test::waitUntil([&] { return backend.count(kSms) == smsSent + 1; }));
            ++smsSent;
            EXPECT_EQ(backend.last().json(), (Json{{"token", "tok-cap"}})); // the captcha token alone
            const size_t toasts = size_t(c.errors.size() + c.successes.size());
            ASSERT_TRUE(test::waitUntil([&] { return ctx.toasts().all().size() >= toasts; }));
        }
        EXPECT_EQ(ctx.toasts().errors(), c.errors);
        EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), c.successes);
        if (c.successes.isEmpty()) {
            test::waitUntil([] { return false; }, std::chrono::milliseconds(30));
            EXPECT_EQ(steps.count(), 0);
            EXPECT_TRUE(input->isSendReady());
        } else {
            ASSERT_TRUE(test::waitUntil([&] { return steps.count() >= 1; }));
            EXPECT_EQ(steps.first().first().toInt(), VerifyCodeInput::kCountdownSeconds);
        }
    }
}

TEST_F(SecurityTest, DeletionKeepsTheDialogOnRefusalAndRemembersTextUntilCancel) {
    auto page = open();
    page->deleteButton()->click();
    LogoffConfirmDialog* dialog = topCard<LogoffConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    // An empty password is sent as it is; the refusal keeps the dialog open and usable.
    backend.enqueue(kLogOff, test::FakeAnswer::envelope(400, QStringLiteral("密码错误")));
    dialog->confirm();
    EXPECT_TRUE(dialog->isLoading());
    ASSERT_TRUE(test::waitUntil([&] { return !dialog->isLoading(); }));
    EXPECT_EQ(backend.last().json(), (Json{{"password", ""}}));
    EXPECT_EQ(topCard<LogoffConfirmDialog>(), dialog);
    EXPECT_EQ(ctx.toasts().errors(), QStringList{QStringLiteral("密码错误")});

    // A tap outside keeps the typed text; "取消" empties it.
    dialog->passwordField()->setText("secret");
    host->topModal()->dismiss();
    ASSERT_TRUE(test::waitUntil([&] { return host->topModal() == nullptr; }));
    page->deleteButton()->click();
    dialog = topCard<LogoffConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->passwordField()->text(), "secret");
    dialog->cancelButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return host->topModal() == nullptr; }));
    page->deleteButton()->click();
    dialog = topCard<LogoffConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->passwordField()->text(), QString());

    // Accepted: signed out, on the login page, no dialog left.
    dialog->passwordField()->setText("  secret ");
    backend.enqueue(kLogOff, test::FakeAnswer::okWithoutBody());
    dialog->confirm();
    ASSERT_TRUE(test::waitUntil([&] { return !navigator->locations.isEmpty(); }));
    EXPECT_EQ(backend.last().json(), (Json{{"password", "secret"}}));
    EXPECT_FALSE(UserService::instance().isLoggedIn());
    ASSERT_TRUE(test::waitUntil([&] { return host->topModal() == nullptr; }));
}

} // namespace
