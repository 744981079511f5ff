#include "wallet/wallet_fixture.h"

#include "foundation/navigator.h"
#include "pages/store/cdk_page.h"
#include "pages/store/texts.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/store_dialogs.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_text_field.h"
#include "widgets/table/common_table.h"

using namespace orvo;

namespace {

namespace t = cdk_texts;

const QString kUse = QStringLiteral("/sysCdk/useCdk");
const QString kPage = QStringLiteral("/sysCdk/cdkPage");

class RecordingNavigator : public Navigator {
public:
    bool hasScreen() const override { return true; }
    QString currentLocation() const override { return location; }
    void go(const QString& to, const QVariant& = {}) override { location = to; }
    QString location = QStringLiteral("/store");
};

Json record(const QString& code, const QString& item = QStringLiteral("cloud_server")) {
    return Json{{"code", code},
                {"item", item},
                {"updateTime", "2026-03-05T14:07:09"},
                {"packageTitle", "基础版"},
                {"itemNum", 30},
                {"packageUnit", "天"}};
}

class CdkPageTest : public test::WalletFixture {
protected:
    CdkPageTest() {
        navigator = &static_cast<RecordingNavigator&>(
            ctx->provide<Navigator>(std::make_unique<RecordingNavigator>()));
        backend.setAnswer(kUse, test::FakeAnswer::okWithoutBody());
    }
    // The redeem dialog holding a page whose server reload the test sees.
    CDKPage* open() {
        page = new CDKPage(*api, [this](QWidget*) -> QCoro::Task<> {
            ++refreshes;
            co_return;
        });
        card = openStoreDialog(window.get(), t::kRedeem, 880, page);
        EXPECT_NE(card, nullptr);
        return page;
    }
    bool idle() const { return !page->loader().isFirstLoading() && !page->loader().isLoadingMore(); }
    ConfirmDialog* confirmation() const {
        ModalLayer* top = host->topModal();
        return top ? qobject_cast<ConfirmDialog*>(top->card()) : nullptr;
    }
    QStringList row(int r) const {
        QStringList texts;
        for (const TableCell& c : page->table()->rows().value(r))
            texts << c.text;
        return texts;
    }
    // Types `code` and presses "兑换"; waits for the confirmation.
    void redeem(const QString& code) {
        page->codeInput()->setText(code);
        page->redeemButton()->click();
        ASSERT_TRUE(test::waitUntil([&] { return confirmation() != nullptr; }));
        EXPECT_FALSE(page->isExchanging()); // usable again while the confirmation is open
    }

    RecordingNavigator* navigator = nullptr;
    CDKPage* page = nullptr;
    QWidget* card = nullptr;
    int refreshes = 0;
};

TEST_F(CdkPageTest, BlankCodesSendNothingAndTheCodeIsSentTrimmed) {
    backend.setAnswer(kPage, test::FakeAnswer::ok(false));
    open();
    for (const QString& blank : {QString(), QStringLiteral("   "), QStringLiteral("\t \n")}) {
        page->codeInput()->setText(blank);
        page->handleExchange();
        EXPECT_FALSE(page->isExchanging());
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(backend.count(kUse), 0);
    EXPECT_EQ(confirmation(), nullptr);

    redeem(QStringLiteral("  OV-GIFT-1 "));
    EXPECT_EQ(backend.requestsTo(kUse).back().json(), (Json{{"code", "OV-GIFT-1"}}));
}

TEST_F(CdkPageTest, AFalseAnswerShowsNoDataAndAsksForNoFurtherPage) {
    backend.setAnswer(kPage, test::FakeAnswer::ok(false));
    open();
    ASSERT_TRUE(test::waitUntil([&] { return backend.count(kPage) == 1 && idle(); }));
    EXPECT_EQ(backend.requestsTo(kPage).back().queryValue(QStringLiteral("pageSize")), "10");
    EXPECT_TRUE(page->table()->isShowingEmptyText());
    EXPECT_EQ(page->table()->emptyText(), t::kNoData);
    emit page->table()->loadMore();
    QCoreApplication::processEvents();
    EXPECT_EQ(backend.count(kPage), 1);
}

TEST_F(CdkPageTest, RecordsShowItemNamesDetailsAndTimes) {
    Json other = record("GIFT-2", "vip_badge");
    other.erase("updateTime");
    Json odd = record("GIFT-3");
    odd["updateTime"] = "soon";
    Json fraction = record("GIFT-4");
    fraction["itemNum"] = 7.9;
    backend.setAnswer(
        kPage, test::FakeAnswer::ok(Json{{"list", Json::array({record("GIFT-1"), other, odd, fraction})},
                                         {"isNested", false}}));
    open();
    ASSERT_TRUE(test::waitUntil([&] { return idle() && page->records().size() == 4; }));
    EXPECT_EQ(row(0), (QStringList{"GIFT-1", t::kCloudServer, "基础版 - 30天", "2026-03-05 14:07:09"}));
    EXPECT_EQ(row(1), (QStringList{"GIFT-2", "vip_badge", "基础版 - 30天", t::kPlaceholder}));
    EXPECT_EQ(row(2).value(3), "soon");
    EXPECT_EQ(row(3).value(2), "基础版 - 7天");

    // A record without its package title fails the page.
    Json broken = record("GIFT-5");
    broken.erase("packageTitle");
    SysCdkApi client(*api);
    backend.setAnswer(kPage, test::FakeAnswer::ok(Json{{"list", Json::array({record("GIFT-1"), broken})}}));
    EXPECT_THROW(test::runTask(client.getCdkPage(PaginationParams{1, 10})), JsonError);
}

TEST_F(CdkPageTest, ConfirmingGoesToTheServersWithTheListReloadingAndNoDialogLeft) {
    backend.setAnswer(kPage, test::FakeAnswer::ok(false));
    open();
    redeem(QStringLiteral("OV-GIFT-1"));
    confirmation()->confirm();
    ASSERT_TRUE(test::waitUntil([&] { return host->topModal() == nullptr; }));
    EXPECT_EQ(navigator->location, "/cloud-server");
    EXPECT_EQ(refreshes, 1);
}

TEST_F(CdkPageTest, CancelKeepsThePageAndTheCode) {
    backend.setAnswer(kPage, test::FakeAnswer::ok(false));
    open();
    redeem(QStringLiteral(" OV-GIFT-1"));
    confirmation()->cancel();
    ASSERT_TRUE(test::waitUntil([&] { return host->topModal() && host->topModal()->card() == card; }));
    EXPECT_EQ(page->codeInput()->text(), " OV-GIFT-1");
    EXPECT_EQ(navigator->location, "/store");
    EXPECT_EQ(refreshes, 0);
}

TEST_F(CdkPageTest, ARefusedCodeKeepsTheInputAndTheButtonUsable) {
    backend.setAnswer(kPage, test::FakeAnswer::ok(false));
    backend.setAnswer(kUse, test::FakeAnswer::envelope(500, QStringLiteral("该兑换码已被使用")));
    open();
    page->codeInput()->setText(QStringLiteral("OV-USED"));
    page->handleExchange();
    EXPECT_TRUE(page->isExchanging());
    ASSERT_TRUE(test::waitUntil([&] { return !page->isExchanging(); }));
    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_EQ(page->codeInput()->text(), "OV-USED");
    EXPECT_TRUE(page->redeemButton()->isEnabled());
}

} // namespace
