// The ordering sections: the cycle row with its discount badge and first-cycle report, the node
// strip with its read-only hint, the package cards and their placeholder grid, and the quantity
// with its upper bound.
#include "cloud_server/server_store_fixture.h"
#include "widgets/cloud_server/loading/cycle_grid_skeleton.h"
#include "widgets/cloud_server/loading/package_grid_skeleton.h"
#include "widgets/cloud_server/loading/processor_node_skeleton.h"
#include "widgets/cloud_server/ordering/cycle_card.h"
#include "widgets/cloud_server/ordering/node_chip.h"
#include "widgets/cloud_server/ordering/package_card.h"
#include "widgets/cloud_server/ordering/processor_node_selector.h"
#include "widgets/cloud_server/ordering/purchase_cycle_section.h"
#include "widgets/cloud_server/ordering/purchase_quantity_section.h"
#include "widgets/cloud_server/ordering/server_package_section.h"
#include "widgets/cloud_server/ordering_error_view.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_check_box.h"
#include "widgets/form/number_input.h"
#include "widgets/popup/custom_tooltip.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace orvo;
using namespace orvo::test;

namespace {

const QString kCycles = QStringLiteral("/cloudServerCycle/getCycleList");

Json cycle(const char* id, const char* unit, const char* discount) {
    return Json{{"id", id}, {"name", id}, {"unit", unit}, {"discount", discount}, {"day", 30}, {"state", 1}};
}

Json package(const char* id) {
    return Json{{"id", id},      {"title", id}, {"cpuModel", "Xeon"},     {"cpu", 150},  {"memory", 1536},
                {"disk", 20480}, {"port", 2},   {"proposal", "适合小队"}, {"nodeId", 1}, {"nestId", 1}};
}

void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

class OrderingSectionsTest : public ServerStoreFixture {
protected:
    template <class W> W* show(W* widget) {
        window->layout()->addWidget(widget);
        window->show();
        return widget;
    }
};

} // namespace

TEST(DiscountBadge, TenfoldRoundedHalfAwayFromZeroBelowOne) {
    const struct {
        const char* discount;
        std::optional<QString> badge;
    } cases[] = {
        {"0.85", "8.5折"},   {"0.9", "9.0折"},    {"0", "0.0折"},         {"0.855", "8.6折"},
        {"0.95", "9.5折"},   {"1", std::nullopt}, {"1.0", std::nullopt},  {"1.5", std::nullopt},
        {"x", std::nullopt}, {"", std::nullopt},  {"0.8x", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.discount);
        EXPECT_EQ(discountBadgeText(QString::fromUtf8(c.discount)), c.badge);
    }
}

TEST_F(OrderingSectionsTest, CycleSectionReportsTheFirstCycleOnlyWhileNoneIsHeld) {
    const Json list = Json::array({cycle("c-month", "月", "1"), cycle("c-year", "年", "0.85")});
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        backend.setAnswer(kCycles, FakeAnswer::ok(list).heldBack());
        auto* section = new PurchaseCycleSection;
        if (held)
            section->setSelectedCycleId("c-year");
        QStringList reported;
        QStringList listed; // what the host reads while it handles the report
        QObject::connect(section, &PurchaseCycleSection::cycleSelected, section, [&](const QString& id) {
            reported << id;
            for (const ServerCycle& c : section->cycleList())
                listed << c.id;
        });
        show(section);
        EXPECT_TRUE(qobject_cast<CycleGridSkeleton*>(section->contentView()));
        ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
        backend.releaseHeld();
        ASSERT_TRUE(waitUntil([&] { return !section->cycles().isLoading(); }));
        ASSERT_EQ(section->cards().size(), 2);
        EXPECT_EQ(reported, held ? QStringList{} : QStringList{"c-month"});
        if (!held) {
            EXPECT_EQ(listed, (QStringList{"c-month", "c-year"}));
        }
        EXPECT_FALSE(section->cards()[0]->badge());
        EXPECT_EQ(section->cards()[1]->badge(), "8.5折");
        EXPECT_EQ(section->cards()[1]->isChosen(), held);

        // A click reports its cycle, also the chosen one; the frame follows the host.
        reported.clear();
        click(section->cards()[1]);
        section->setSelectedCycleId("c-year");
        click(section->cards()[1]);
        EXPECT_EQ(reported, (QStringList{"c-year", "c-year"}));
        EXPECT_TRUE(section->cards()[1]->isChosen());
        EXPECT_FALSE(section->cards()[0]->isChosen());
        delete section;
    }
}

TEST_F(OrderingSectionsTest, AFailedCycleReloadShowsRetryAndKeepsTheFormerList) {
    backend.enqueue(kCycles, FakeAnswer::ok(Json::array({cycle("c-month", "月", "1")})));
    backend.enqueue(kCycles, FakeAnswer::envelope(500, "周期服务不可用"));
    backend.enqueue(kCycles, FakeAnswer::ok(Json::array()));
    auto* section = show(new PurchaseCycleSection);
    QSignalSpy reported(section, &PurchaseCycleSection::cycleSelected);
    ASSERT_TRUE(waitUntil([&] { return !section->cycles().isLoading(); }));
    EXPECT_EQ(reported.count(), 1);

    section->_fetchCycles();
    ASSERT_TRUE(waitUntil([&] { return section->cycles().hasFailed(); }));
    auto* error = qobject_cast<OrderingErrorView*>(section->contentView());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->text(), "获取购买周期数据失败: 周期服务不可用");
    EXPECT_EQ(error->retryButton()->text(), "重试");
    ASSERT_EQ(section->cycleList().size(), 1);
    EXPECT_EQ(section->cycleList()[0].id, "c-month");
    EXPECT_EQ(reported.count(), 1) << "a failure reports no cycle";

    error->retryButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !section->cycles().isLoading(); }));
    auto* empty = section->contentView()->findChild<QLabel*>(QStringLiteral("emptyText"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->text(), "暂无周期数据");
    EXPECT_EQ(reported.count(), 1);
}

TEST(PackageCardLines, TruncatedQuotientsAndOptionalLines) {
    ServerPackage p = ServerPackage::fromJson(package("p1"));
    EXPECT_EQ(PackageCard::hardwareLines(p),
              (QStringList{"Xeon", "CPU核心：1 核", "运行内存：1 G", "储存空间：20 G", "端口数量：2 个",
                           "适合小队"}));
    p.db = 3;
    p.backups = 0;
    const QStringList eight = PackageCard::hardwareLines(p);
    ASSERT_EQ(eight.size(), 8);
    EXPECT_EQ(eight[5], "数据库数量：3 个");
    EXPECT_EQ(eight[6], "备份数量：0 个");
    p.cpu = 199;
    p.memory = 2047;
    p.disk = 1023;
    const QStringList low = PackageCard::hardwareLines(p);
    EXPECT_EQ(low[1], "CPU核心：1 核");
    EXPECT_EQ(low[2], "运行内存：1 G");
    EXPECT_EQ(low[3], "储存空间：0 G");
}

TEST(PackageGridSkeletonColumns, ByTheAvailableWidth) {
    const struct {
        int width;
        int columns;
        int spacing;
        qreal card;
    } cases[] = {
        {190, 1, 0, 180},        {400, 2, 12, 180},  {499, 2, 12, 180},
        {500, 3, 12, 476.0 / 3}, {1000, 5, 12, 180}, {100, 1, 0, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const PackageGridSkeleton::Grid grid = PackageGridSkeleton::gridFor(c.width);
        EXPECT_EQ(grid.columns, c.columns);
        EXPECT_EQ(grid.spacing, c.spacing);
        EXPECT_DOUBLE_EQ(grid.cardWidth, c.card);
    }
    test::TestContext ctx;
    PackageGridSkeleton skeleton;
    const QList<QRectF> rects = skeleton.cardRects(400);
    ASSERT_EQ(rects.size(), 4);
    EXPECT_EQ(rects[1].left(), 192);
    EXPECT_EQ(rects[2].top(), 250 + 16);
    EXPECT_EQ(skeleton.heightForWidth(400), 2 * 250 + 16);
}

TEST_F(OrderingSectionsTest, NodeStripHighlightsByIdAndHonoursReadOnly) {
    auto* strip = show(new ProcessorNodeSelector);
    EXPECT_TRUE(qobject_cast<ProcessorNodeSkeleton*>(strip->contentView()));
    QList<ProcessorNode> nodes{{1, "华北一区"}, {2, "华东二区"}, {3, "华南三区"}};
    strip->setNodes(nodes, false);
    strip->setSelectedNodeId("2");
    const auto chosen = [&] {
        QList<qint64> ids;
        for (NodeChip* chip : strip->chips())
            if (chip->isChosen())
                ids << chip->node().id;
        return ids;
    };
    EXPECT_EQ(chosen(), QList<qint64>{2});
    std::reverse(nodes.begin(), nodes.end());
    strip->setNodes(nodes, false);
    EXPECT_EQ(strip->chips()[1]->node().id, 2);
    EXPECT_EQ(chosen(), QList<qint64>{2}) << "a reordered list keeps the highlight on the same node";
    strip->setSelectedNodeId("");
    EXPECT_TRUE(chosen().isEmpty());
    EXPECT_EQ(strip->strip()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    QList<qint64> tapped;
    QObject::connect(strip, &ProcessorNodeSelector::nodeSelected, strip,
            [&](const ProcessorNode& node) { tapped << node.id; });
    settle();
    click(strip->chips()[0]);
    EXPECT_EQ(tapped, QList<qint64>{3});

    // Read-only without a hint: no taps, no tooltip; with one, the hint floats above the strip.
    strip->setReadOnly(true);
    click(strip->chips()[0]);
    EXPECT_EQ(tapped, QList<qint64>{3});
    strip->tooltip()->showTooltip();
    EXPECT_FALSE(strip->tooltip()->isTooltipShown());
    strip->setReadOnly(true, QStringLiteral("处理器变更将在后续版本推出"));
    EXPECT_EQ(strip->tooltip()->options().offset, QPoint(0, 40));
    EXPECT_FALSE(strip->tooltip()->options().preferBelow);
    strip->tooltip()->showTooltip();
    EXPECT_TRUE(strip->tooltip()->isTooltipShown());
    EXPECT_FALSE(strip->tooltip()->tooltipBelow());
    strip->tooltip()->hideTooltip();

    strip->setNodes({}, false);
    auto* empty = qobject_cast<QLabel*>(strip->contentView());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->text(), "暂无可用节点");
}

TEST_F(OrderingSectionsTest, PackageSectionViewsAndReports) {
    auto* section = show(new ServerPackageSection);
    int nodeRetries = 0;
    int packageRetries = 0;
    QList<int> picked;
    QObject::connect(section, &ServerPackageSection::retryNodes, section, [&] { ++nodeRetries; });
    QObject::connect(section, &ServerPackageSection::retryPackages, section, [&] { ++packageRetries; });
    QObject::connect(section, &ServerPackageSection::packageSelected, section, [&](int i) { picked << i; });
    EXPECT_TRUE(qobject_cast<PackageGridSkeleton*>(section->packageView()));

    section->setNodes({}, false, QStringLiteral("获取处理器节点失败: 超时"));
    ASSERT_TRUE(section->nodeError());
    EXPECT_EQ(section->nodeError()->text(), "获取处理器节点失败: 超时");
    section->nodeError()->retryButton()->click();
    EXPECT_EQ(nodeRetries, 1);
    section->setNodes({{1, "华北一区"}}, false, std::nullopt);
    EXPECT_FALSE(section->nodeError());
    section->setSelectedNode(ProcessorNode{1, "华北一区"});
    EXPECT_TRUE(section->nodeSelector()->chips()[0]->isChosen());

    section->setPackages({}, false, QStringLiteral("获取套餐数据失败: 超时"));
    auto* error = qobject_cast<OrderingErrorView*>(section->packageView());
    ASSERT_TRUE(error);
    error->retryButton()->click();
    EXPECT_EQ(packageRetries, 1);

    section->setPackages({}, false, std::nullopt);
    auto* empty = section->packageView()->findChild<QLabel*>(QStringLiteral("emptyText"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->text(), "暂无可用套餐");

    section->setPackages({ServerPackage::fromJson(package("a")), ServerPackage::fromJson(package("b"))},
                         false, std::nullopt);
    ASSERT_EQ(section->packageCards().size(), 2);
    EXPECT_TRUE(section->packageCards()[0]->isChosen());
    settle();
    click(section->packageCards()[1]);
    EXPECT_EQ(picked, QList<int>{1});
    section->setSelectedPackageIndex(1);
    EXPECT_FALSE(section->packageCards()[0]->isChosen());
    EXPECT_TRUE(section->packageCards()[1]->isChosen());
}

TEST_F(OrderingSectionsTest, QuantityStaysWithinOneAndTheBackendsInteger) {
    auto* section = show(new PurchaseQuantitySection);
    NumberInput* input = section->quantityInput();
    QList<int> reports;
    QObject::connect(section, &PurchaseQuantitySection::quantityChanged, section, [&](int n) { reports << n; });
    EXPECT_EQ(input->maximum(), 2147483647);
    EXPECT_FALSE(input->canDecrease());
    input->decrease();
    EXPECT_TRUE(reports.isEmpty());

    const struct {
        QString typed;
        QList<int> reported;
        QString shown;
    } cases[] = {
        {"", {1}, "1"},
        {"0", {1}, "1"},
        {"2147483647", {2147483647}, "2147483647"},
        {"2147483648", {}, "1"},
        {"12345678901234567890", {}, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        reports.clear();
        input->lineEdit()->selectAll();
        if (c.typed.isEmpty())
            QTest::keyClick(input->lineEdit(), Qt::Key_Delete);
        else
            input->lineEdit()->insert(c.typed);
        EXPECT_EQ(reports, c.reported);
        EXPECT_EQ(input->text(), c.shown);
    }
    section->setQuantity(2147483647);
    reports.clear();
    input->increase();
    EXPECT_TRUE(reports.isEmpty()) << "the plus button stops at the bound";
}

TEST_F(OrderingSectionsTest, QuantityUnitAndAutoRenewReports) {
    auto* section = show(new PurchaseQuantitySection);
    EXPECT_EQ(section->quantityInput()->unit(), "月");
    EXPECT_TRUE(section->note()->text().contains(">月<"));
    section->setCycleUnit("<b>年</b>");
    EXPECT_EQ(section->quantityInput()->unit(), "<b>年</b>");
    EXPECT_TRUE(section->note()->text().contains("&lt;b&gt;年&lt;/b&gt;"));
    EXPECT_FALSE(section->note()->text().contains("<b>年"));

    QList<bool> flags;
    QObject::connect(section, &PurchaseQuantitySection::autoRenewChanged, section, [&](bool on) { flags << on; });
    section->setAutoRenewEnabled(true);
    EXPECT_TRUE(flags.isEmpty()) << "the host's value is not reported back";
    section->autoRenewBox()->click();
    section->autoRenewBox()->click();
    EXPECT_EQ(flags, (QList<bool>{false, true}));
}
