#include "account/login_fixture.h"
#include "account/settings_fixture.h"
#include "pages/settings/security_privacy/security_privacy_page.h"
#include "pages/settings/security_privacy/texts.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_text_field.h"
#include "widgets/settings/logoff_confirm_dialog.h"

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
    auto page = open();
    page->sendCodeButton()->click();
    // The captcha is open: nothing sent, no countdown.
    ASSERT_TRUE(test::waitUntil([&] { return host->topModal() != nullptr; }));
    EXPECT_EQ(page->countdown(), 0);
    EXPECT_EQ(backend.count(kSms), 0);
    host->topModal()->dismiss(); // closed unsolved
    ASSERT_TRUE(test::waitUntil([&] { return host->topModal() == nullptr; }));
    EXPECT_EQ(page->countdown(), 0);
    EXPECT_TRUE(ctx.toasts().all().empty());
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
