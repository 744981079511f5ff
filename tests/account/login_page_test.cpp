// The sign-in page against the fake backend, driven through its controls as a user would.
#include "account/login_fixture.h"
#include "pages/login_page/login_method_button.h"
#include "pages/login_page/login_page.h"
#include "services/user/user_service.h"
#include "support/diag_capture.h"
#include "widgets/captcha/block_puzzle_captcha.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/verify_code_input.h"
#include "widgets/overlay/modal_layer.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace orvo;
using namespace orvo::test;

namespace {

Json loginAnswer() {
    return Json{{"user", Json{{"id", "10001"}, {"phone", "13800000000"}, {"nickname", "欧沃小队长"}}},
                {"token", "tok-secret"}};
}

class LoginPageTest : public AccountUiFixture {
protected:
    LoginPageTest() {
        navigator = &ctx->provide<Navigator>(std::make_unique<RecordingNavigator>());
        makePage({});
    }
    void makePage(const QString& channelCode) {
        delete login;
        login = new LoginPage(*api, channelCode, page.get());
        login->resize(page->size());
        login->show();
        host->raise();
    }
    void type(AppTextField* f, const QString& t) { f->setText(t); }
    void pressEnter(QLineEdit* edit) { QTest::keyClick(edit, Qt::Key_Return); }
    void clickLogin() { login->loginButton()->click(); }
    QStringList warnings() { return ctx.toasts().texts(ToastKind::Warning); }
    int loginRequests() const { return requests("/user/pwdLogin") + requests("/user/smsLogin"); }
    ModalLayer* waitForModal() {
        waitUntil([&] { return host->topModal() != nullptr; });
        return host->topModal();
    }

    RecordingNavigator* navigator = nullptr;
    LoginPage* login = nullptr;
};

} // namespace

TEST_F(LoginPageTest, ModeSwitchEmptiesTheSecondFieldAndKeepsTheOthers) {
    EXPECT_FALSE(login->isSmsMode());
    EXPECT_EQ(login->loginButton()->text(), "登录");
    EXPECT_EQ(login->modeSwitchButton()->label(), "手机登录/注册");
    EXPECT_FALSE(login->inviteField()->isVisibleTo(login));
    type(login->phoneField(), "13800000000");
    type(login->passwordField(), "pw");

    login->modeSwitchButton()->click();
    EXPECT_TRUE(login->isSmsMode());
    EXPECT_EQ(login->loginButton()->text(), "登录/注册");
    EXPECT_EQ(login->modeSwitchButton()->label(), "密码登录");
    EXPECT_TRUE(login->codeInput()->isVisibleTo(login));
    EXPECT_FALSE(login->passwordField()->isVisibleTo(login));
    EXPECT_EQ(login->secondFieldText(), "");
    EXPECT_EQ(login->phoneField()->text(), "13800000000");
    login->codeInput()->setText("123456");
    type(login->inviteField(), "OV8K2Q");

    login->modeSwitchButton()->click();
    EXPECT_EQ(login->secondFieldText(), "");
    EXPECT_EQ(login->passwordField()->text(), "");
    EXPECT_EQ(login->inviteField()->text(), "OV8K2Q");
    login->modeSwitchButton()->click();
    EXPECT_EQ(login->codeInput()->text(), "");
    EXPECT_EQ(login->inviteField()->text(), "OV8K2Q");
}

TEST_F(LoginPageTest, MissingPhoneOrSecondFieldWarnsAndSendsNothing) {
    struct Case {
        bool sms;
        const char* phone;
        const char* secret;
        const char* warning; // nullptr: the login goes out
    } cases[] = {
        {false, "13800000000", "", "请输入手机号和密码"},
        {false, "", "pw", "请输入手机号和密码"},
        {true, "", "123456", "请输入手机号和验证码"},
        {true, "13800000000", "", "请输入手机号和验证码"},
        {false, " ", " ", nullptr}, // not trimmed: blanks count as filled
    };
    backend.setAnswer("/user/pwdLogin", FakeAnswer::envelope(500, "密码错误"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.phone) + "/" + c.secret);
        makePage({});
        ctx.toasts().clear();
        backend.clearLog();
        if (c.sms)
            login->toggleMode();
        type(login->phoneField(), c.phone);
        if (c.sms)
            login->codeInput()->setText(c.secret);
        else
            type(login->passwordField(), c.secret);
        clickLogin();
        if (c.warning) {
            EXPECT_EQ(warnings(), QStringList{c.warning});
            EXPECT_EQ(loginRequests(), 0);
            EXPECT_FALSE(login->isLoading());
        } else {
            EXPECT_TRUE(warnings().isEmpty());
            ASSERT_TRUE(waitUntil([&] { return !login->isLoading(); }));
            EXPECT_EQ(backend.last().json(), (Json{{"phone", " "}, {"password", " "}}));
        }
    }
}

TEST_F(LoginPageTest, EnterWhileALoginRunsSendsNoSecondLogin) {
    backend.setAnswer("/user/pwdLogin", FakeAnswer::ok(loginAnswer()).after(std::chrono::milliseconds(100)));
    type(login->phoneField(), "13800000000");
    type(login->passwordField(), "secret-pw");
    pressEnter(login->phoneField()->lineEdit());
    EXPECT_TRUE(login->isLoading());
    EXPECT_TRUE(login->loginButton()->isLoading());
    pressEnter(login->phoneField()->lineEdit());
    pressEnter(login->passwordField()->lineEdit());
    clickLogin();
    ASSERT_TRUE(waitUntil([&] { return !navigator->locations.isEmpty(); }));
    EXPECT_EQ(requests("/user/pwdLogin"), 1);
}

TEST_F(LoginPageTest, SuccessSavesTheSessionAndGoesToTheOnlineFriends) {
    backend.setAnswer("/user/pwdLogin", FakeAnswer::ok(loginAnswer()));
    type(login->phoneField(), "13800000000");
    type(login->passwordField(), "secret-pw");
    DiagCapture diag;
    clickLogin();
    ASSERT_TRUE(waitUntil([&] { return !navigator->locations.isEmpty(); }));
    EXPECT_EQ(backend.last().json(), (Json{{"phone", "13800000000"}, {"password", "secret-pw"}}));
    EXPECT_TRUE(UserService::instance().isLoggedIn());
    EXPECT_EQ(UserService::instance().getToken().value_or(""), "tok-secret");
    EXPECT_EQ(UserService::instance().getCurrentUser()->nickname, "欧沃小队长");
    EXPECT_EQ(navigator->locations, QStringList{"/friend/friend-info/online"});
    EXPECT_FALSE(login->isLoading());
    EXPECT_FALSE(diag.contains("secret-pw"));
}

TEST_F(LoginPageTest, RefusedOrEmptyAnswerKeepsTheFieldsAndSignsNobodyIn) {
    struct Case {
        const char* name;
        FakeAnswer answer;
        const char* error; // the error toast, "" for the API client's own
    } cases[] = {
        {"refused", FakeAnswer::envelope(500, "密码错误"), "密码错误"},
        {"no object", FakeAnswer::okWithoutBody(), "登录失败: 服务器没有返回用户信息"},
        {"no user", FakeAnswer::ok(Json{{"token", "t"}}), "登录失败: 服务器没有返回用户信息"},
        {"user not an object", FakeAnswer::ok(Json{{"token", "t"}, {"user", "10001"}}),
         "登录失败: 服务器没有返回用户信息"},
        {"no token", FakeAnswer::ok(Json{{"user", Json{{"id", "10001"}}}}), "登录失败: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.toasts().clear();
        backend.setAnswer("/user/pwdLogin", c.answer);
        type(login->phoneField(), "13800000000");
        type(login->passwordField(), "secret-pw");
        DiagCapture diag;
        clickLogin();
        ASSERT_TRUE(waitUntil([&] { return !login->isLoading(); }));
        ASSERT_EQ(ctx.toasts().errors().size(), 1);
        EXPECT_TRUE(ctx.toasts().errors()[0].startsWith(QString::fromUtf8(c.error)))
            << ctx.toasts().errors()[0].toStdString();
        EXPECT_FALSE(UserService::instance().isLoggedIn());
        EXPECT_TRUE(navigator->locations.isEmpty());
        EXPECT_EQ(login->passwordField()->text(), "secret-pw");
        EXPECT_FALSE(diag.contains("secret-pw"));
    }
}

TEST_F(LoginPageTest, SmsLoginSendsTheInviteCodeOnlyWhenGiven) {
    backend.setAnswer("/user/smsLogin", FakeAnswer::ok(loginAnswer()));
    login->toggleMode();
    type(login->phoneField(), "13800000000");
    login->codeInput()->setText("246810");
    clickLogin();
    ASSERT_TRUE(waitUntil([&] { return requests("/user/smsLogin") == 1 && !login->isLoading(); }));
    EXPECT_EQ(backend.last().json(), (Json{{"phone", "13800000000"}, {"code", "246810"}}));

    makePage({});
    login->toggleMode();
    type(login->phoneField(), "13800000000");
    login->codeInput()->setText("246810");
    type(login->inviteField(), "OV8K2Q");
    pressEnter(login->inviteField()->lineEdit());
    ASSERT_TRUE(waitUntil([&] { return requests("/user/smsLogin") == 2; }));
    EXPECT_EQ(backend.last().json(),
              (Json{{"phone", "13800000000"}, {"code", "246810"}, {"inviteCode", "OV8K2Q"}}));
}

TEST_F(LoginPageTest, SendCodeNeedsAPhoneThenTheCaptcha) {
    login->toggleMode();
    login->codeInput()->pressSend();
    EXPECT_EQ(ctx.toasts().errors(), QStringList{"请输入手机号"});
    waitUntil([] { return false; }, std::chrono::milliseconds(20));
    EXPECT_EQ(host->topModal(), nullptr);
    EXPECT_EQ(requests("/captcha/get"), 0);
    EXPECT_TRUE(login->codeInput()->isSendReady());
}

TEST_F(LoginPageTest, ClosingTheCaptchaSendsNoSmsAndStartsNoCountdown) {
    backend.setAnswer("/captcha/get", captchaAnswer("tok-cap"));
    login->toggleMode();
    type(login->phoneField(), "13800000000");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        login->codeInput()->pressSend();
        ModalLayer* layer = waitForModal();
        ASSERT_NE(layer, nullptr);
        auto* captcha = qobject_cast<BlockPuzzleCaptcha*>(layer->card());
        ASSERT_NE(captcha, nullptr);
        ASSERT_TRUE(waitUntil([&] { return captcha->hasToken(); }));
        if (round == 0)
            click(captcha, BlockPuzzleCaptcha::closeButtonRect().center());
        else
            click(layer, QPointF(3, 3)); // a tap outside
        ASSERT_TRUE(waitUntil([&] { return host->topModal() == nullptr; }));
        waitUntil([] { return false; }, std::chrono::milliseconds(30));
        EXPECT_EQ(requests("/sms/sendLoginSms"), 0);
        EXPECT_EQ(login->codeInput()->countdown(), 0);
        EXPECT_TRUE(login->codeInput()->isSendReady());
    }
}

TEST_F(LoginPageTest, SolvedCaptchaSendsTheSmsWithItsTokenAndStartsTheCountdown) {
    backend.setAnswer("/captcha/get", captchaAnswer("tok-cap"));
    backend.setAnswer("/captcha/check", checkAnswer(true));
    backend.setAnswer("/sms/sendLoginSms", FakeAnswer::okWithoutBody());
    ctx.clock().holdSleeps(); // the countdown moves only when the test steps the clock
    login->toggleMode();
    type(login->phoneField(), "13800000000");
    login->codeInput()->pressSend();
    ModalLayer* layer = waitForModal();
    ASSERT_NE(layer, nullptr);
    auto* captcha = qobject_cast<BlockPuzzleCaptcha*>(layer->card());
    ASSERT_TRUE(waitUntil([&] { return captcha->hasToken(); }));
    const QPointF knob = captcha->knobRect().center();
    press(captcha, knob);
    moveTo(captcha, knob + QPointF(120, 0));
    release(captcha, knob + QPointF(120, 0));
    ASSERT_TRUE(waitUntil([&] { return requests("/sms/sendLoginSms") == 1; }));
    EXPECT_EQ(backend.last().json(), (Json{{"phone", "13800000000"}, {"token", "tok-cap"}}));
    ASSERT_TRUE(waitUntil([&] { return login->codeInput()->countdown() == 60; }));
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{"验证码已发送"});
    ctx.clock().advance(std::chrono::seconds(1));
    EXPECT_EQ(login->codeInput()->countdown(), 59);
}

TEST_F(LoginPageTest, ChannelCodeJoinsOnTheWayInOrFallsBackToTheFriends) {
    struct Case {
        const char* code;
        FakeAnswer answer;
        const char* location;
    } cases[] = {
        {"a/b?c",
         FakeAnswer::ok(Json{{"id", "c 1"},
                             {"channelSonId", "s"},
                             {"defaultChannel", "s/2"},
                             {"name", "x"},
                             {"isJoin", true}}),
         "/channel/c%201/s%2F2"},
        {"gone", FakeAnswer::envelope(500, "邀请已失效"), "/friend/friend-info/online"},
        {"odd", FakeAnswer::ok(Json("not an object")), "/friend/friend-info/online"},
    };
    backend.setAnswer("/user/pwdLogin", FakeAnswer::ok(loginAnswer()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        navigator->locations.clear();
        backend.clearScripts();
        backend.setAnswer("/user/pwdLogin", FakeAnswer::ok(loginAnswer()));
        // The fake sees the decoded path: "?" stayed in it, so the code went out as one encoded segment.
        backend.setHandler("/channelInvite/joinChannel/" + QString::fromUtf8(c.code),
                           [a = c.answer](const FakeRequest&) { return a; });
        makePage(c.code);
        type(login->phoneField(), "13800000000");
        type(login->passwordField(), "pw");
        clickLogin();
        ASSERT_TRUE(waitUntil([&] { return !navigator->locations.isEmpty(); }));
        EXPECT_EQ(navigator->locations, QStringList{c.location});
    }
    EXPECT_EQ(backend.requestsTo("/channelInvite/joinChannel/odd").size(), 1u);
    EXPECT_TRUE(backend.requestsTo("/channelInvite/joinChannel/odd")[0].rawQuery.isEmpty());
}

TEST_F(LoginPageTest, OtherSignInWaysSayNotImplemented) {
    for (bool sms : {false, true}) {
        SCOPED_TRACE(sms);
        if (sms)
            login->toggleMode();
        for (LoginMethodButton* b : {login->wechatButton(), login->qqButton()}) {
            b->click();
            ModalLayer* layer = waitForModal();
            ASSERT_NE(layer, nullptr);
            auto* dialog = qobject_cast<ConfirmDialog*>(layer->card());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->findChild<QLabel*>("title")->text(), "提示");
            EXPECT_EQ(dialog->findChild<QLabel*>("content")->text(), "暂未实现");
            dialog->confirm();
            ASSERT_TRUE(waitUntil([&] { return host->topModal() == nullptr; }));
        }
    }
    EXPECT_TRUE(navigator->locations.isEmpty());
    EXPECT_EQ(loginRequests(), 0);
}

TEST_F(LoginPageTest, EyeButtonShowsAndHidesThePassword) {
    QLineEdit* edit = login->passwordField()->lineEdit();
    EXPECT_TRUE(login->isPasswordHidden());
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    login->togglePasswordHidden();
    EXPECT_EQ(edit->echoMode(), QLineEdit::Normal);
    login->togglePasswordHidden();
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    EXPECT_EQ(edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, edit), 0x2022);
}
