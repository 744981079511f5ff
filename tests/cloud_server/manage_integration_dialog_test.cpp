// The management dialog of the user's own integration packages: the rows, the verdicts, paging
// with the last request winning, and deleting with its confirmation.
#include "cloud_server/server_store_fixture.h"
#include "widgets/cloud_server/manage_integration_dialog.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/table/data_table_widget.h"

using namespace orvo;
using namespace orvo::test;

namespace {

const QString kPackages = QStringLiteral("/cloudServerIntegration/getIntegration");

Json package(const QString& id, const char* isTest = "true") {
    return Json{{"id", id},
                {"integrationName", "包 " + id},
                {"introduction", "第一行\n第二行\n第三行"},
                {"gameVersion", "1.20.1"},
                {"core", "server.jar"},
                {"isTest", isTest},
                {"like", 12},
                {"step", 3},
                {"createTime", "2026-03-04T05:06:07"},
                {"nicknameCode", nullptr},
                {"headPortrait", ""}};
}

// The demo user's packages, paged as the backend pages them.
class PackageShelf {
public:
    explicit PackageShelf(int count) {
        for (int i = 1; i <= count; ++i)
            ids << QStringLiteral("p%1").arg(i);
    }
    FakeAnswer page(const FakeRequest& r) const {
        const int current = r.queryValue("currentPage").toInt();
        const int size = r.queryValue("pageSize").toInt();
        const int total = (int(ids.size()) + size - 1) / size;
        Json list = Json::array();
        for (int i = (current - 1) * size; i < std::min<int>(ids.size(), current * size); ++i)
            list.push_back(package(ids[i]));
        return FakeAnswer::ok(Json{{"list", list}, {"isNested", current < total}, {"totalPages", total}});
    }
    QStringList ids;
};

class ManageIntegrationDialogTest : public ServerStoreFixture {
protected:
    ManageIntegrationDialogTest() { window->show(); }

    void serve(PackageShelf& shelf) {
        backend.setHandler(kPackages, [&shelf](const FakeRequest& r) { return shelf.page(r); });
        backend.setHandler("/cloudServerIntegration/deletePackage/p23", [&shelf](const FakeRequest&) {
            shelf.ids.removeAll("p23");
            return FakeAnswer::okWithoutBody();
        });
    }
    ManageIntegrationDialog& open() {
        dialog = new ManageIntegrationDialog;
        shown = std::make_unique<QCoro::Task<QVariant>>(host->showModal(dialog));
        EXPECT_TRUE(waitUntil([&] { return !dialog->isLoading(); }));
        return *dialog;
    }
    QStringList shownIds() const {
        QStringList ids;
        for (const Integration& p : dialog->packages())
            ids << p.id;
        return ids;
    }
    ConfirmDialog* confirmation() const { return window->findChild<ConfirmDialog*>(); }
    // The delete icon of row `row`, then the confirmation's "确定".
    void deleteRow(int row) {
        dialog->table()->rows().at(row).at(8).onClick();
        ASSERT_TRUE(confirmation());
        confirmation()->confirm();
    }

    ManageIntegrationDialog* dialog = nullptr;
    std::unique_ptr<QCoro::Task<QVariant>> shown;
};

TEST_F(ManageIntegrationDialogTest, RowsShowTheNineColumnsAndTheVerdicts) {
    backend.setAnswer(
        kPackages, FakeAnswer::ok(Json{{"list", Json::array({package("a", "None"), package("b", ""),
                                                             package("c", "TRUE"), package("d", "false")})},
                                       {"totalPages", 1}}));
    open();
    const auto& request = backend.requestsTo(kPackages).front();
    EXPECT_EQ(request.rawQuery, "currentPage=1&pageSize=10&isManage=true");
    EXPECT_EQ(dialog->columns(), (QStringList{"整合包名称", "整合包介绍", "游戏版本", "服务器核心",
                                              "通过测试", "点赞数", "踩数", "上传时间", "操作"}));
    const QList<TableRow> rows = dialog->table()->rows();
    ASSERT_EQ(rows.size(), 4);
    const TableRow& first = rows[0];
    ASSERT_EQ(first.size(), 9);
    EXPECT_EQ(first[0].text, "包 a");
    EXPECT_EQ(first[1].maxLines, 2);
    EXPECT_EQ(first[1].maxWidth, 200);
    EXPECT_EQ(first[5].text, "12");
    EXPECT_EQ(first[6].text, "3");
    EXPECT_FALSE(first[7].text.isEmpty());
    EXPECT_EQ(first[8].tooltip, "删除整合包");
    EXPECT_FALSE(first[8].icon.isNull());

    struct Verdict {
        QString label;
        QRgb color;
    } verdicts[] = {
        {"未测试", 0xFFFF9800}, {"未知", 0xFF757575}, {"已通过", 0xFF4CAF50}, {"未通过", 0xFFE53935}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i][4].text, verdicts[i].label);
        ASSERT_TRUE(rows[i][4].chipColor);
        EXPECT_EQ(rows[i][4].chipColor->rgba(), verdicts[i].color);
    }
}

TEST_F(ManageIntegrationDialogTest, ThePageAskedForLastWins) {
    PackageShelf shelf(25);
    serve(shelf);
    open();
    EXPECT_EQ(dialog->totalPages(), 3);
    backend.enqueue(
        kPackages,
        FakeAnswer::ok(Json{{"list", Json::array({package("stale")})}, {"totalPages", 3}}).heldBack());
    emit dialog->table()->pageChanged(2);
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_TRUE(dialog->table()->isLoading());
    emit dialog->table()->pageChanged(3);
    ASSERT_TRUE(waitUntil([&] { return !dialog->isLoading(); }));
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return allAnswersHandled(ctx.context()); }));
    EXPECT_EQ(dialog->currentPage(), 3);
    EXPECT_EQ(shownIds(), (QStringList{"p21", "p22", "p23", "p24", "p25"}));
}

TEST_F(ManageIntegrationDialogTest, DeletingReloadsTheSamePageAndAnEmptiedLastPageGivesWay) {
    PackageShelf shelf(22);
    shelf.ids.replace(21, "p23");
    serve(shelf);
    open();
    emit dialog->table()->pageChanged(2);
    ASSERT_TRUE(waitUntil([&] { return !dialog->isLoading() && dialog->currentPage() == 2; }));
    backend.setHandler("/cloudServerIntegration/deletePackage/p12", [&shelf](const FakeRequest&) {
        shelf.ids.removeAll("p12");
        return FakeAnswer::okWithoutBody();
    });
    deleteRow(1);
    ASSERT_TRUE(waitUntil([&] { return !confirmation(); }));
    EXPECT_EQ(dialog->currentPage(), 2);
    EXPECT_EQ(shownIds().mid(0, 2), (QStringList{"p11", "p13"}));

    // Page 3 now holds only p23; deleting it shows page 2.
    emit dialog->table()->pageChanged(3);
    ASSERT_TRUE(waitUntil([&] { return !dialog->isLoading() && dialog->currentPage() == 3; }));
    ASSERT_EQ(shownIds(), QStringList{"p23"});
    deleteRow(0);
    ASSERT_TRUE(waitUntil([&] { return !confirmation(); }));
    EXPECT_EQ(dialog->currentPage(), 2);
    EXPECT_EQ(shownIds().size(), 10);
    EXPECT_EQ(dialog->totalPages(), 2);
}

TEST_F(ManageIntegrationDialogTest, AFailingDeleteKeepsTheConfirmationOpen) {
    PackageShelf shelf(3);
    serve(shelf);
    backend.setAnswer("/cloudServerIntegration/deletePackage/p2", FakeAnswer::envelope(500, "删除失败"));
    open();
    dialog->table()->rows().at(1).at(8).onClick();
    ASSERT_TRUE(confirmation());
    EXPECT_EQ(ManageIntegrationDialog::confirmDeleteText("包 p2"),
              "确定要删除整合包 \"包 p2\" 吗？此操作不可撤销。");
    const int lists = backend.count(kPackages);
    confirmation()->confirm();
    ASSERT_TRUE(waitUntil([&] { return !confirmation()->isProcessing(); }));
    EXPECT_TRUE(confirmation()->isVisible());
    EXPECT_EQ(backend.count(kPackages), lists) << "no reload";
    EXPECT_EQ(ctx.toasts().errors(), QStringList{"删除失败"});
}

TEST_F(ManageIntegrationDialogTest, NoPackagesShowTheEmptyViewWithoutPager) {
    backend.setAnswer(kPackages, FakeAnswer::okWithoutBody());
    open();
    EXPECT_TRUE(dialog->table()->rows().isEmpty());
    EXPECT_EQ(dialog->totalPages(), 0);
    EXPECT_NE(dialog->table()->currentBody(), dialog->table()->spinner());
    EXPECT_NE(dialog->table()->currentBody(), reinterpret_cast<QWidget*>(dialog->table()->tableView()));
}

} // namespace
