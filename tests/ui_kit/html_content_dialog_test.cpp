#include "overlay_fixture.h"
#include "support/fake_backend.h"
#include "support/file_read_watch.h"
#include "support/run_task.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/html_content_dialog.h"
#include "widgets/dialogs/html_content_skeleton.h"
#include "widgets/dialogs/safe_text_browser.h"
#include "widgets/dialogs/texts.h"
#include "widgets/overlay/modal_layer.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QLabel>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <gtest/gtest.h>

using namespace orvo;
using test::FileReadWatch;
using namespace std::chrono_literals;
namespace t = orvo::dialog_texts;

namespace {

// Lays the document out and paints it, the way a shown dialog would.
void renderFully(QTextBrowser* browser) {
    browser->resize(760, 600);
    browser->document()->documentLayout()->documentSize();
    browser->viewport()->grab();
    QCoreApplication::processEvents();
}

class HtmlContentDialogTest : public test::OverlayFixture {
protected:
    HtmlContentDialog* topDialog() const {
        ModalLayer* top = host->topModal();
        return top ? qobject_cast<HtmlContentDialog*>(top->card()) : nullptr;
    }
    QWidget* currentBody(HtmlContentDialog* dialog) const {
        return dialog->findChild<QStackedWidget*>()->currentWidget();
    }
    QString title(HtmlContentDialog* dialog) const {
        return dialog->findChild<QLabel*>(QStringLiteral("title"))->text();
    }

    void SetUp() override {
        canary = dir.filePath(QStringLiteral("canary.png"));
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(canary));
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        const QString remote = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
        const QString local = QUrl::fromLocalFile(canary).toString();
        html =
            QStringLiteral(
                "<html><head><link rel=\"stylesheet\" href=\"%1\"><link rel=\"stylesheet\" href=\"%3/s.css\">"
                "<style>@import url(%1); p { background-image: url(%1); }</style></head>"
                "<body background=\"%2\"><p>协议正文</p>"
                "<img src=\"%1\"><img src=\"%2\" width=\"8\" height=\"8\"><img src=\"%3/x\">"
                "<div style=\"background-image: url(%3/bg.png)\">背景</div>"
                "<table background=\"%2\"><tr><td background=\"%1\">格</td></tr></table>"
                "</body></html>")
                .arg(local, canary, remote);
    }

    QTemporaryDir dir;
    QString canary;
    QTcpServer server;
    QString html;
};

TEST_F(HtmlContentDialogTest, FixtureDetectsResourceLoadingOfAPlainBrowser) {
    // The same HTML in a stock browser reads the canary: the watch below can see a read.
    FileReadWatch watch(canary);
    ASSERT_TRUE(watch.valid());
    QTextBrowser plain;
    plain.setHtml(html);
    renderFully(&plain);
    EXPECT_TRUE(watch.touched());
}

TEST_F(HtmlContentDialogTest, ContentLoadsNoLocalOrRemoteResource) {
    FileReadWatch watch(canary);
    ASSERT_TRUE(watch.valid());
    auto shown = HtmlContentDialog::showContent(page.get(), QStringLiteral("服务条款"), html);
    HtmlContentDialog* dialog = topDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->state(), HtmlContentDialog::State::Content);
    EXPECT_EQ(title(dialog), QStringLiteral("服务条款"));
    EXPECT_EQ(currentBody(dialog), dialog->browser());
    EXPECT_TRUE(dialog->browser()->toPlainText().contains(QStringLiteral("协议正文")));
    renderFully(dialog->browser());
    dialog->grab();
    // Give a connection attempt time to arrive.
    test::waitUntil([&] { return server.hasPendingConnections(); }, 200ms);
    EXPECT_FALSE(server.hasPendingConnections());
    EXPECT_FALSE(watch.touched());
    dialog->closeWith();
    test::runTask(std::move(shown));
}

TEST_F(HtmlContentDialogTest, OnlyClickedHttpLinksOpen) {
    struct Case {
        const char* href;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.com/terms", true},
        {"http://127.0.0.1:9/page", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"relative/page.html", false},
        {"#section", false},
        {"https://", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.href);
        SafeTextBrowser browser;
        QList<QUrl>& opened = ctx.links().opened;
        opened.clear();
        browser.setSafeHtml(
            QStringLiteral("<p><a href=\"%1\">链接链接链接</a></p>").arg(QString::fromUtf8(c.href)),
            QString());
        browser.resize(400, 200);
        browser.show();
        QTextCursor cursor(browser.document());
        cursor.setPosition(2);
        const QPoint onLink = browser.cursorRect(cursor).center();
        QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, onLink);
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0);
        EXPECT_TRUE(browser.source().isEmpty()); // never navigates itself
        EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("链接")));
    }
}

TEST_F(HtmlContentDialogTest, EmptyContentShowsNoContentWithoutAskingTheBackend) {
    test::FakeBackend backend;
    test::provideApiServices(ctx.context(), backend);
    auto shown = HtmlContentDialog::showContent(page.get(), QStringLiteral("说明"), QString());
    HtmlContentDialog* dialog = topDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->state(), HtmlContentDialog::State::Content);
    EXPECT_EQ(currentBody(dialog), dialog->findChild<QLabel*>(QStringLiteral("empty")));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("empty"))->text(), t::kNoContent);
    // A tap outside closes it.
    QTest::mouseClick(host->topModal(), Qt::LeftButton, {}, QPoint(3, 3));
    test::runTask(std::move(shown));
    EXPECT_TRUE(backend.requests().empty());
}

class AgreementDialogTest : public HtmlContentDialogTest {
protected:
    void SetUp() override {
        HtmlContentDialogTest::SetUp();
        test::provideApiServices(ctx.context(), backend);
    }
    const QString path = QStringLiteral("/sysAgreement/getAgreement/cloudserver_agreement");
    test::FakeBackend backend;
};

TEST_F(AgreementDialogTest, LoadsTheAgreementWithAPulsingPlaceholderMeanwhile) {
    backend.enqueue(
        path,
        test::FakeAnswer::ok(Json{{"title", "云服务器协议"}, {"content", "<p>第一条</p>"}}).after(30ms));
    auto shown = HtmlContentDialog::show(page.get(), QStringLiteral("cloudserver_agreement"));
    HtmlContentDialog* dialog = topDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->state(), HtmlContentDialog::State::Loading);
    EXPECT_EQ(title(dialog), t::kTitleLoading);
    EXPECT_TRUE(dialog->skeleton()->isVisible());
    EXPECT_TRUE(dialog->skeleton()->isPulsing());

    ASSERT_TRUE(test::waitUntil([&] { return dialog->state() == HtmlContentDialog::State::Content; }));
    EXPECT_EQ(title(dialog), QStringLiteral("云服务器协议"));
    EXPECT_EQ(dialog->shownHtml(), QStringLiteral("<p>第一条</p>"));
    EXPECT_EQ(currentBody(dialog), dialog->browser());
    EXPECT_FALSE(dialog->skeleton()->isPulsing());
    EXPECT_EQ(backend.count(path), 1);

    dialog->findChild<DialogButton*>(QStringLiteral("closeButton"))->click();
    test::runTask(std::move(shown));
    EXPECT_TRUE(host->modalLayers().isEmpty());
}

TEST_F(AgreementDialogTest, EmptyAnswersShowNoContent) {
    struct Case {
        const char* name;
        test::FakeAnswer answer;
        const char* title;
    };
    const Case cases[] = {
        {"empty content", test::FakeAnswer::ok(Json{{"title", "隐私政策"}, {"content", ""}}), "隐私政策"},
        {"no body", test::FakeAnswer::okWithoutBody(), ""},
        {"null body", test::FakeAnswer::envelope(200, QStringLiteral("ok"), Json(nullptr)), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.enqueue(path, c.answer);
        auto shown = HtmlContentDialog::show(page.get(), QStringLiteral("cloudserver_agreement"));
        HtmlContentDialog* dialog = topDialog();
        ASSERT_TRUE(test::waitUntil([&] { return dialog->state() != HtmlContentDialog::State::Loading; }));
        EXPECT_EQ(dialog->state(), HtmlContentDialog::State::Content);
        EXPECT_EQ(title(dialog), QString::fromUtf8(c.title));
        EXPECT_EQ(currentBody(dialog), dialog->findChild<QLabel*>(QStringLiteral("empty")));
        dialog->closeWith();
        test::runTask(std::move(shown));
    }
}

TEST_F(AgreementDialogTest, FailureShowsTheErrorAndRetryLoadsAgain) {
    backend.enqueue(path, test::FakeAnswer::envelope(500, QStringLiteral("协议不存在")));
    backend.enqueue(path, test::FakeAnswer::ok(Json{{"title", "续费规则"}, {"content", "<p>按月续费</p>"}}));
    auto shown = HtmlContentDialog::show(page.get(), QStringLiteral("cloudserver_agreement"));
    HtmlContentDialog* dialog = topDialog();
    ASSERT_TRUE(test::waitUntil([&] { return dialog->state() == HtmlContentDialog::State::Error; }));
    EXPECT_EQ(dialog->errorText(), t::kAgreementLoadFailed + QStringLiteral("协议不存在"));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("error"))->text(), *dialog->errorText());
    auto* retry = dialog->findChild<DialogButton*>(QStringLiteral("retryButton"));
    EXPECT_TRUE(retry->isVisible());
    EXPECT_EQ(title(dialog), t::kTitleLoading);

    retry->click();
    EXPECT_EQ(dialog->state(), HtmlContentDialog::State::Loading);
    EXPECT_EQ(dialog->errorText(), std::nullopt);
    ASSERT_TRUE(test::waitUntil([&] { return dialog->state() == HtmlContentDialog::State::Content; }));
    EXPECT_EQ(title(dialog), QStringLiteral("续费规则"));
    EXPECT_EQ(backend.count(path), 2);
    dialog->closeWith();
    test::runTask(std::move(shown));
}

TEST_F(AgreementDialogTest, AnswerArrivingAfterCloseIsDropped) {
    backend.enqueue(path, test::FakeAnswer::ok(Json{{"title", "晚到"}, {"content", "<p>x</p>"}}).after(30ms));
    auto shown = HtmlContentDialog::show(page.get(), QStringLiteral("cloudserver_agreement"));
    topDialog()->closeWith();
    test::runTask(std::move(shown));
    ASSERT_TRUE(test::waitUntil([&] { return backend.count(path) == 1; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(test::waitUntil(
        [&] { return test::allAnswersHandled(ctx.context()); })); // the late answer arrives and is dropped
    EXPECT_TRUE(host->modalLayers().isEmpty());
}

} // namespace
