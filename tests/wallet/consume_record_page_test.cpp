#include "wallet/wallet_fixture.h"

#include "pages/store/consume_record_page.h"
#include "pages/store/status_button.h"
#include "pages/store/texts.h"
#include "support/fake_clipboard.h"
#include "widgets/dialogs/store_dialogs.h"
#include "widgets/popup/context_menu_panel.h"
#include "widgets/table/common_table.h"
#include "widgets/table/selectable_cell_text.h"
#include "widgets/table/texts.h"

#include <QVBoxLayout>

using namespace orvo;

namespace {

namespace t = consume_record_texts;

const QString kPath = QStringLiteral("/userOrder/userOrderPage");

Json order(const QString& orderNo, const QString& state = QStringLiteral("ok"),
           const QString& payType = QStringLiteral("WeChat"),
           const QString& amount = QStringLiteral("30.00")) {
    return Json{{"id", orderNo},       {"orderNo", orderNo},
                {"amount", amount},    {"payType", payType},
                {"useType", "server"}, {"subject", "云服务器购买"},
                {"state", state},      {"createTime", "2026-03-05T14:07:09"}};
}

Json pageOf(Json list, bool more) {
    return Json{{"list", std::move(list)}, {"isNested", more}, {"totalPages", more ? 2 : 1}};
}

class ConsumeRecordPageTest : public test::WalletFixture {
protected:
    ConsumeRecordPage* open() {
        page = new ConsumeRecordPage(*api);
        window->layout()->addWidget(page);
        page->show();
        return page;
    }
    int requests() const { return backend.count(kPath); }
    QString lastState() const {
        const test::FakeRequest& r = backend.requestsTo(kPath).back();
        return r.query.hasQueryItem(QStringLiteral("state")) ? r.queryValue(QStringLiteral("state"))
                                                             : QStringLiteral("<none>");
    }
    QString lastPage() const {
        return backend.requestsTo(kPath).back().queryValue(QStringLiteral("currentPage"));
    }
    bool idle() const { return !page->loader().isFirstLoading() && !page->loader().isLoadingMore(); }
    QStringList column(int c) const {
        QStringList texts;
        for (const TableRow& row : page->table()->rows())
            texts << row.value(c).text;
        return texts;
    }

    ConsumeRecordPage* page = nullptr;
};

TEST_F(ConsumeRecordPageTest, EachFilterAsksForItsStateAndOpensOnPaid) {
    backend.setAnswer(kPath, test::FakeAnswer::ok(pageOf(Json::array({order("D1")}), false)));
    open();
    ASSERT_TRUE(test::waitUntil([&] { return requests() == 1 && idle(); }));
    EXPECT_EQ(lastState(), "ok");
    EXPECT_EQ(lastPage(), "1");
    EXPECT_EQ(backend.requestsTo(kPath).back().queryValue(QStringLiteral("pageSize")), "20");
    EXPECT_TRUE(page->statusButton(OrderStatusFilter::ok)->isSelected());
    EXPECT_EQ(page->statusButton(OrderStatusFilter::ok)->text(), t::kOk);

    const struct {
        OrderStatusFilter filter;
        QString label;
        QString state;
    } cases[] = {{OrderStatusFilter::all, t::kAll, "<none>"},
                 {OrderStatusFilter::wait, t::kWait, "wait"},
                 {OrderStatusFilter::ok, t::kOk, "ok"}, // the selected one reloads too
                 {OrderStatusFilter::expire, t::kExpire, "expire"},
                 {OrderStatusFilter::refund, t::kRefund, "refund"},
                 {OrderStatusFilter::refundOk, t::kRefundOk, "refund_ok"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        const int before = requests();
        StatusButton* button = page->statusButton(c.filter);
        EXPECT_EQ(button->text(), c.label);
        button->click();
        EXPECT_TRUE(page->orders().isEmpty()); // emptied at once
        ASSERT_TRUE(test::waitUntil([&] { return requests() == before + 1 && idle(); }));
        EXPECT_EQ(lastState(), c.state);
        EXPECT_EQ(lastPage(), "1");
        EXPECT_TRUE(button->isSelected());
        EXPECT_EQ(page->orders().size(), 1);
    }
}

TEST_F(ConsumeRecordPageTest, AnAnswerForAnEarlierFilterIsDropped) {
    backend.setHandler(kPath, [](const test::FakeRequest& r) {
        if (r.queryValue(QStringLiteral("state")) == QLatin1String("ok"))
            return test::FakeAnswer::ok(pageOf(Json::array({order("PAID")}), false)).heldBack();
        return test::FakeAnswer::ok(pageOf(Json::array({order("ANY", "wait")}), false));
    });
    open();
    ASSERT_TRUE(test::waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_EQ(page->table()->emptyText(), t::kLoading);
    page->statusButton(OrderStatusFilter::all)->click();
    ASSERT_TRUE(test::waitUntil([&] { return idle(); }));
    EXPECT_EQ(column(0), QStringList{"ANY"});

    backend.releaseHeld();
    ASSERT_TRUE(test::waitUntil([&] { return backend.heldCount() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(column(0), QStringList{"ANY"});
    EXPECT_FALSE(page->loader().isFirstLoading());
}

TEST_F(ConsumeRecordPageTest, NextPagesFollowIsNestedAndAFailedOneIsAskedAgain) {
    Json first = Json::array();
    for (int i = 0; i < 20; ++i)
        first.push_back(order(QStringLiteral("A%1").arg(i)));
    backend.enqueue(kPath, test::FakeAnswer::ok(pageOf(first, true)));
    backend.enqueue(kPath, test::FakeAnswer::envelope(500, QStringLiteral("服务繁忙")));
    backend.enqueue(kPath, test::FakeAnswer::ok(pageOf(Json::array({order("B0")}), false)));
    open();
    ASSERT_TRUE(test::waitUntil([&] { return idle() && page->orders().size() == 20; }));

    emit page->table()->loadMore();
    ASSERT_TRUE(test::waitUntil([&] { return requests() == 2 && idle(); }));
    EXPECT_EQ(lastPage(), "2");
    EXPECT_EQ(page->orders().size(), 20); // the rows shown stay

    emit page->table()->loadMore();
    ASSERT_TRUE(test::waitUntil([&] { return requests() == 3 && idle(); }));
    EXPECT_EQ(lastPage(), "2"); // the same page again
    EXPECT_EQ(page->orders().size(), 21);

    // "isNested" false: no further request.
    emit page->table()->loadMore();
    QCoreApplication::processEvents();
    EXPECT_EQ(requests(), 3);
}

TEST_F(ConsumeRecordPageTest, CellsShowKnownNamesAndUnknownValuesAsReceived) {
    backend.setAnswer(
        kPath, test::FakeAnswer::ok(
                   pageOf(Json::array({order("D1", "refund_ok", "Alipay", "12345.5"),
                                       order("D2", "closed", "paypal", ""), order("D3", "wait", "cdk")}),
                          false)));
    open();
    ASSERT_TRUE(test::waitUntil([&] { return idle() && page->orders().size() == 3; }));
    EXPECT_EQ(column(2), (QStringList{"12,345.5", "--", "30.00"}));
    EXPECT_EQ(column(3), (QStringList{t::kAlipay, "paypal", t::kCdk}));
    EXPECT_EQ(column(4), (QStringList{t::kRefundOk, "closed", t::kWait}));
    EXPECT_EQ(column(5).front(), "2026-03-05 14:07:09");
    EXPECT_EQ(page->table()->rows().front().value(1).tooltip, QStringLiteral("云服务器购买"));
}

TEST_F(ConsumeRecordPageTest, OneUnreadableOrderFailsThePage) {
    Json bad = order("D2");
    bad["createTime"] = "yesterday";
    Json missing = order("D3");
    missing.erase("subject");
    for (const Json& broken : {bad, missing}) {
        SCOPED_TRACE(dumpJsonText(broken).toStdString());
        backend.setAnswer(kPath, test::FakeAnswer::ok(pageOf(Json::array({order("D1"), broken}), false)));
        const int before = requests();
        if (!page)
            open();
        else
            page->onStatusChanged(OrderStatusFilter::ok);
        ASSERT_TRUE(test::waitUntil([&] { return requests() == before + 1 && idle(); }));
        EXPECT_TRUE(page->orders().isEmpty());
        EXPECT_TRUE(page->table()->isShowingEmptyText());
        EXPECT_EQ(page->table()->emptyText(), t::kNoData);
    }
}

TEST_F(ConsumeRecordPageTest, TheOrderNumberCellCopiesExactlyItsText) {
    auto& clipboard = static_cast<test::FakeClipboard&>(
        ctx->provide<ClipboardText>(std::make_unique<test::FakeClipboard>()));
    backend.setAnswer(kPath,
                      test::FakeAnswer::ok(pageOf(Json::array({order("D2026-0042"), order("D7")}), false)));
    showConsumeRecordDialog(window.get());
    ASSERT_NE(host->topModal(), nullptr);
    page = host->topModal()->card()->findChild<ConsumeRecordPage*>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return idle() && page->orders().size() == 2; }));
    ASSERT_TRUE(test::waitUntil([&] { return !page->table()->cellRect(0, 0).isEmpty(); }));

    CommonTable* table = page->table();
    table->showSelectableCell(0);
    SelectableCellText* field = table->selectableText();
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->isVisible());
    EXPECT_EQ(field->text(), "D2026-0042");
    EXPECT_TRUE(field->geometry().contains(table->cellRect(0, 0)));

    ModalLayer* dialog = host->topModal();
    field->openMenu(field->mapToGlobal(QPoint(4, 4)));
    ASSERT_TRUE(test::waitUntil([&] { return host->topModal() != dialog; }));
    auto* menu = qobject_cast<ContextMenuPanel*>(host->topModal()->card());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->texts(), (QStringList{table_texts::kCopy, table_texts::kSelectAll}));
    menu->trigger(1);
    ASSERT_TRUE(test::waitUntil([&] { return host->topModal() == dialog; }));
    EXPECT_EQ(field->selectedText(), "D2026-0042");

    field->setSelection(1, 4);
    field->copySelection();
    EXPECT_EQ(clipboard.content, "2026");
    field->selectAll();
    field->copySelection();
    EXPECT_EQ(clipboard.content, "D2026-0042");
}

} // namespace
