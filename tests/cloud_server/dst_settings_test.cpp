// The DoNotStarveTogether editor: its controls and painters, the cluster tab, the world tabs and
// the editor against the fake backend with the hosted-server fake mounted.
#include "demo_hosting.h"
#include "fake_hosting.h"
#include "key_value_file.h"
#include "pages/cloud_server/dst_settings/dst_dynamic_settings_page.h"
#include "pages/cloud_server/dst_settings/dst_general_settings_page.h"
#include "pages/cloud_server/dst_settings/dst_hover_band.h"
#include "pages/cloud_server/dst_settings/dst_selector_row.h"
#include "pages/cloud_server/dst_settings_page.h"
#include "services/api_service.h"
#include "support/fake_backend.h"
#include "support/manual_clock.h"
#include "support/png_bytes.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "utils/client_error.h"
#include "widgets/cloud_server/dst/dst_arrow_button.h"
#include "widgets/cloud_server/dst/dst_painters.h"
#include "widgets/cloud_server/dst/dst_save_button.h"
#include "widgets/cloud_server/dst/dst_setting_row.h"
#include "widgets/cloud_server/dst/dst_tab.h"
#include "widgets/cloud_server/dst/dst_text_field.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/overlay/overlay_host.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace orvo;
using namespace orvo::test;

namespace {

const QString kServer = QStringLiteral("srv-1005");
const QString kSavePath = QStringLiteral("/cloudServerSetting/saveGameConfig");
const QString kGetPath = QStringLiteral("/cloudServerSetting/getGameConfig/") + kServer;
const QString kClusterIni = QStringLiteral("/DoNotStarveTogether/config/server/cluster.ini");

GameConfigSetting select(const QString& id, const QString& value, QStringList keys) {
    GameConfigSetting s;
    s.id = id;
    s.title = id.toUpper();
    s.component = QStringLiteral("select");
    s.defaultValue = value;
    QList<GameConfigOption> options;
    for (const QString& key : keys)
        options.append(GameConfigOption{QStringLiteral("label-") + key, key});
    s.options = options;
    return s;
}

QList<GameConfig> configsOf(const char* json) {
    return GameConfig::listFromJson(parseJson(QByteArray(json)));
}

// ---- controls and painters ----------------------------------------------------------------

TEST(DstSettingRow, ShowsTheOptionLabelAndDisablesTheArrowsAtTheEnds) {
    using State = DSTSettingRow::State;
    struct Case {
        const char* name;
        GameConfigSetting setting;
        QString value;
        State expected;
    };
    GameConfigSetting sw;
    sw.component = QStringLiteral("switch");
    GameConfigSetting input;
    input.component = QStringLiteral("input");
    GameConfigSetting bare = select("b", "x", {});
    bare.options.reset();
    const Case cases[] = {
        {"first option", select("a", "a", {"a", "b", "c"}), "a", {"label-a", true, false}},
        {"last option", select("a", "c", {"a", "b", "c"}), "c", {"label-c", false, true}},
        {"middle option", select("a", "b", {"a", "b", "c"}), "b", {"label-b", false, false}},
        {"single matching option", select("a", "a", {"a"}), "a", {"label-a", true, true}},
        {"unmatched, one option", select("a", "z", {"a"}), "z", {"label-a", true, true}},
        {"unmatched, two options", select("a", "z", {"a", "b"}), "z", {"label-a", true, false}},
        {"switch shows the raw value", sw, "true", {"true", false, false}},
        {"input shows the raw value", input, "hello", {"hello", false, false}},
        {"select without options", bare, "x", {"x", false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DSTSettingRow::stateOf(c.setting, c.value), c.expected);
        // A disabled arrow of the tile takes no click and no hover.
        int previous = 0, next = 0;
        DSTSettingRow tile(
            c.setting, c.value, [&] { ++previous; }, [&] { ++next; });
        tile.resize(400, DSTSettingRow::kHeight);
        for (const bool left : {true, false}) {
            const QPoint at = tile.arrowRect(left).center();
            QMouseEvent move(QEvent::MouseMove, at, tile.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(&tile, &move);
            const bool disabled = left ? c.expected.leftDisabled : c.expected.rightDisabled;
            EXPECT_EQ(tile.hoveredArrow(), disabled ? 0 : (left ? -1 : 1));
            QTest::mouseClick(&tile, Qt::LeftButton, {}, at);
            QMouseEvent leave(QEvent::MouseMove, QPoint(200, 2), tile.mapToGlobal(QPoint(200, 2)),
                              Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&tile, &leave);
        }
        EXPECT_EQ(previous, c.expected.leftDisabled ? 0 : 1);
        EXPECT_EQ(next, c.expected.rightDisabled ? 0 : 1);
    }
}

TEST(DstArrowButton, WhenDisabledIgnoresClicksAndHover) {
    int taps = 0;
    DSTArrowButton arrow(
        true, [&] { ++taps; }, true);
    arrow.show();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&arrow, &enter);
    EXPECT_FALSE(arrow.isHovered());
    QTest::mouseClick(&arrow, Qt::LeftButton);
    EXPECT_EQ(taps, 0);
    arrow.setDisabled(false);
    QCoreApplication::sendEvent(&arrow, &enter);
    EXPECT_TRUE(arrow.isHovered());
    QTest::mouseClick(&arrow, Qt::LeftButton);
    EXPECT_EQ(taps, 1);
}

TEST(DstPainters, TheArrowPathFollowsItsFractions) {
    const QSizeF size(100, 200);
    struct Case {
        bool isLeft;
        qreal tip, base;
    };
    for (const Case& c : {Case{true, 15, 80}, Case{false, 85, 20}}) {
        SCOPED_TRACE(c.isLeft ? "left" : "right");
        const QPainterPath path = dst::triangleArrowPath(size, c.isLeft);
        // Qt keeps a quadratic curve as a cubic one: its first control point lies two thirds of the
        // way from the start to the quadratic control point.
        auto control = [](QPointF from, QPointF quad) { return from + (quad - from) * 2.0 / 3.0; };
        auto near = [](QPointF a, QPointF b) { return QLineF(a, b).length() < 1e-9; };
        const QPointF tip(c.tip, 100), top(c.base, 30), bottom(c.base, 170);
        ASSERT_EQ(path.elementCount(), 8);
        EXPECT_EQ(QPointF(path.elementAt(0)), tip);
        EXPECT_TRUE(near(path.elementAt(1), control(tip, QPointF(50, 50))));
        EXPECT_TRUE(near(path.elementAt(2), control(top, QPointF(50, 50))));
        EXPECT_EQ(QPointF(path.elementAt(3)), top);
        EXPECT_EQ(QPointF(path.elementAt(4)), bottom);
        EXPECT_TRUE(near(path.elementAt(5), control(bottom, QPointF(50, 150))));
        EXPECT_TRUE(near(path.elementAt(6), control(tip, QPointF(50, 150))));
        EXPECT_EQ(QPointF(path.elementAt(7)), tip);
    }
}

TEST(DstPainters, DrawTheSamePictureEveryTime) {
    const std::pair<const char*, std::function<void(QPainter&)>> painters[] = {
        {"wood grain", [](QPainter& p) { dst::drawWoodGrain(p, QSizeF(320, 200)); }},
        {"tab noise", [](QPainter& p) { dst::drawTabNoise(p, QSizeF(320, 200)); }},
        {"corner border", [](QPainter& p) { dst::paintCornerBorder(p, QRect(20, 20, 260, 150)); }},
        {"arrow", [](QPainter& p) { dst::paintTriangleArrow(p, QSizeF(24, 44), true, true, false); }},
    };
    for (const auto& [name, paint] : painters) {
        SCOPED_TRACE(name);
        QImage pictures[2];
        for (QImage& image : pictures) {
            QPixmapCache::clear(); // drawn afresh, not taken from the cache
            image = QImage(320, 200, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::black);
            QPainter p(&image);
            paint(p);
        }
        EXPECT_EQ(pictures[0], pictures[1]);
        EXPECT_NE(pictures[0], [] {
            QImage blank(320, 200, QImage::Format_ARGB32_Premultiplied);
            blank.fill(Qt::black);
            return blank;
        }()); // it drew something
    }
}

class DstTileIconTest : public ::testing::Test {
protected:
    DstTileIconTest() { provideApiServices(ctx.context(), backend); }

    TestContext ctx;
    FakeBackend backend;
};

TEST_F(DstTileIconTest, FallsBackToTheBrokenPictureOrTheGear) {
    GameConfigSetting missing = select("a", "a", {"a"});
    missing.icon = backend.rootUrl() + QStringLiteral("/icons/missing.png"); // answers 404
    DSTSettingRow broken(missing, "a", {}, {});
    broken.resize(300, DSTSettingRow::kHeight);
    broken.show();
    broken.repaint();
    EXPECT_TRUE(waitUntil([&] {
        broken.repaint();
        return broken.iconKind() == DSTSettingRow::IconKind::Broken;
    }));
    DSTSettingRow gear(select("b", "a", {"a"}), "a", {}, {});
    EXPECT_EQ(gear.iconKind(), DSTSettingRow::IconKind::Gear);
    GameConfigSetting local = select("c", "a", {"a"});
    local.icon = QStringLiteral("file:///etc/passwd"); // only web addresses load
    EXPECT_EQ(DSTSettingRow(local, "a", {}, {}).iconKind(), DSTSettingRow::IconKind::Broken);
}

// ---- the cluster tab ----------------------------------------------------------------------

const char kCluster[] =
    R"([{"configId":"cluster","configName":"集群配置","configPath":"/x/cluster.ini","x-c":1,
 "config":[{"groupId":"G","groupName":"玩法","x-g":true,"settings":[
  {"id":"name","desc":"名字","title":"名称","component":"input","defaultValue":"old","x-s":[1]},
  {"id":"mode","desc":"","title":"模式","component":"select","defaultValue":"b","options":[
    {"value":"A","key":"a"},{"value":"B","key":"b"},{"value":"C","key":"c"}],"rules":{"required":true}},
  {"id":"pause","desc":"","title":"暂停","component":"switch","defaultValue":"TRUE"},
  {"id":"lang","desc":"","title":"语言","component":"select_box","defaultValue":"zh,en",
   "options":[{"value":"中文","key":"zh"}]},
  {"id":"bare","desc":"","title":"空","component":"select","defaultValue":"q"},
  {"id":"empty","desc":"","title":"空表","component":"select","defaultValue":"r","options":[]}]}]}])";

TEST(DstGeneralSettings, WithoutAClusterConfigurationShowsTheEmptyStateAndTheDefaultObject) {
    DSTGeneralSettingsPage page(configsOf(R"([{"configId":"master_rule","config":[]}])"));
    EXPECT_TRUE(page.showsEmptyState());
    EXPECT_FALSE(page.hasUnsavedChanges());
    EXPECT_EQ(page.getFormData(), parseJson(QByteArray(R"({"configId":"cluster","configName":"服务主配置",
        "configPath":"/DoNotStarveTogether/config/server/cluster.ini","config":[]})")));
}

TEST(DstGeneralSettings, SendsEverySettingWithTheFixedNameAndItsUnknownMembers) {
    DSTGeneralSettingsPage page(configsOf(kCluster));
    ASSERT_FALSE(page.showsEmptyState());
    // Only the input and the select with options are shown.
    EXPECT_EQ(page.textFields("name").size(), 1);
    EXPECT_EQ(page.selectorRows("mode").size(), 1);
    for (const char* hidden : {"pause", "lang", "bare", "empty"})
        EXPECT_TRUE(page.selectorRows(hidden).isEmpty() && page.textFields(hidden).isEmpty()) << hidden;

    const Json form = page.getFormData();
    EXPECT_EQ(form.at("configName"), "服务主配置");
    EXPECT_EQ(form.at("configPath"), "/x/cluster.ini");
    EXPECT_EQ(form.at("x-c"), 1);
    const Json& group = form.at("config")[0];
    EXPECT_EQ(group.at("x-g"), true);
    const Json& settings = group.at("settings");
    ASSERT_EQ(settings.size(), 6u);
    // The tabs' own key order, then the kept members.
    std::vector<std::string> keys;
    for (auto it = settings[1].begin(); it != settings[1].end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "desc", "title", "component", "defaultValue", "options",
                                              "rules"}));
    EXPECT_EQ(settings[0].at("x-s"), Json::array({1}));
    EXPECT_EQ(settings[2].at("defaultValue"), "TRUE");
    EXPECT_EQ(settings[3].at("defaultValue"), "zh,en");
    EXPECT_EQ(settings[4].at("defaultValue"), "q");
    EXPECT_EQ(settings[5].at("defaultValue"), "r");
}

TEST(DstGeneralSettings, TracksChangesAgainstItsBaseline) {
    DSTGeneralSettingsPage page(configsOf(kCluster));
    DSTTextField* field = page.textFields("name").first();
    DstSelectorRow* mode = page.selectorRows("mode").first();
    auto type = [&](const QString& text) {
        field->setText(text);
        emit field->edited(text);
    };
    type("new");
    EXPECT_TRUE(page.hasUnsavedChanges());
    EXPECT_EQ(page.getFormData().at("config")[0].at("settings")[0].at("defaultValue"), "new");
    type("old");
    EXPECT_FALSE(page.hasUnsavedChanges()); // typed back

    page.stepNext("mode");
    EXPECT_EQ(mode->shownText(), "C");
    EXPECT_TRUE(mode->rightArrow()->isDisabled());
    page.stepNext("mode"); // no wrap-around
    EXPECT_EQ(page.currentValues().value("mode"), "c");
    EXPECT_TRUE(page.hasUnsavedChanges());
    type("saved");
    page.markAsSaved();
    EXPECT_FALSE(page.hasUnsavedChanges());
    page.stepPrevious("mode");
    type("later");
    page.resetToInitialValues(); // the saved values, not the loaded ones
    EXPECT_EQ(field->text(), "saved");
    EXPECT_EQ(mode->shownText(), "C");
    EXPECT_FALSE(page.hasUnsavedChanges());
}

TEST(DstGeneralSettings, AnUnmatchedSelectorShowsTheFirstLabelAndStepsToTheFirstOption) {
    QList<GameConfig> configs = configsOf(kCluster);
    configs[0].config[0].settings[1].defaultValue = QStringLiteral("zz");
    DSTGeneralSettingsPage page(configs);
    DstSelectorRow* mode = page.selectorRows("mode").first();
    EXPECT_EQ(mode->shownText(), "A");
    EXPECT_TRUE(mode->leftArrow()->isDisabled());
    EXPECT_FALSE(mode->rightArrow()->isDisabled());
    EXPECT_EQ(page.getFormData().at("config")[0].at("settings")[1].at("defaultValue"), "zz"); // unchanged
    page.stepNext("mode");
    EXPECT_EQ(page.currentValues().value("mode"), "a");
    EXPECT_EQ(mode->shownText(), "A");
}

TEST(DstGeneralSettings, AHelpIconOnlyForADescription) {
    DSTGeneralSettingsPage page(configsOf(kCluster));
    const QList<DstHoverBand*> bands = page.findChildren<DstHoverBand*>();
    ASSERT_EQ(bands.size(), 2);
    EXPECT_TRUE(bands[0]->hasHelpIcon());  // "名字"
    EXPECT_FALSE(bands[1]->hasHelpIcon()); // no desc
}

// ---- the world tabs -----------------------------------------------------------------------

const char kWorld[] = R"([
 {"configId":"w_rule","configName":"规则","configPath":"/w/rule.ini","config":[{"groupId":"r","groupName":"R",
  "settings":[{"id":"day","desc":"","title":"白天","component":"select","defaultValue":"b",
    "options":[{"value":"A","key":"a"},{"value":"B","key":"b"},{"value":"C","key":"c"}]},
   {"id":"both","desc":"","title":"共享","component":"select","defaultValue":"a",
    "options":[{"value":"A","key":"a"},{"value":"B","key":"b"}]}]}]},
 {"configId":"w_gen","configName":"生成","configPath":"/w/gen.ini","config":[{"groupId":"g","groupName":"G",
  "settings":[{"id":"both","desc":"","title":"共享","component":"select","defaultValue":"b",
    "options":[{"value":"A","key":"a"},{"value":"B","key":"b"}]},
   {"id":"odd","desc":"","title":"怪","component":"slider","defaultValue":"x",
    "options":[{"value":"X","key":"x"},{"value":"Y","key":"y"}]},
   {"id":"lost","desc":"","title":"未知","component":"select","defaultValue":"zz",
    "options":[{"value":"A","key":"a"},{"value":"B","key":"b"}]}]}]}])";

std::unique_ptr<DSTDynamicSettingsPage> worldPage(const char* json, const char* rules = "w_rule",
                                                  const char* generation = "w_gen") {
    return std::make_unique<DSTDynamicSettingsPage>(configsOf(json), rules, generation, "世界规则",
                                                    "世界生成");
}

TEST(DstDynamicSettings, SendsOnlyTheConfigurationsItHas) {
    auto none = worldPage(kWorld, "nope", "none");
    EXPECT_EQ(none->getFormData(), Json::array());
    EXPECT_TRUE(none->showsEmptyState());
    none->selectSubTab(1);
    EXPECT_TRUE(none->showsEmptyState());

    auto onlyGeneration = worldPage(kWorld, "nope", "w_gen");
    const Json form = onlyGeneration->getFormData();
    ASSERT_EQ(form.size(), 1u);
    EXPECT_EQ(form[0].at("configId"), "w_gen");
    EXPECT_EQ(form[0].at("configName"), "生成");
    EXPECT_EQ(form[0].at("configPath"), "/w/gen.ini");
}

TEST(DstDynamicSettings, StepsThroughTheOptionsWithoutWrapping) {
    auto page = worldPage(kWorld);
    ASSERT_EQ(page->tiles().size(), 2);
    DSTSettingRow* day = page->tiles()[0];
    page->handleNext("day");
    EXPECT_EQ(day->state().shownText, "C");
    page->handleNext("day");
    EXPECT_EQ(page->currentValues().value("day"), "c");
    page->handlePrevious("day");
    page->handlePrevious("day");
    page->handlePrevious("day");
    EXPECT_EQ(page->currentValues().value("day"), "a");
    EXPECT_TRUE(day->state().leftDisabled);

    page->handleNext("lost"); // unmatched: to the first option
    EXPECT_EQ(page->currentValues().value("lost"), "a");
    page->handleNext("odd"); // another component with options steps too
    EXPECT_EQ(page->currentValues().value("odd"), "y");
}

TEST(DstDynamicSettings, AnIdInBothConfigurationsSharesOneValueAcrossSubTabs) {
    auto page = worldPage(kWorld);
    EXPECT_EQ(page->currentValues().value("both"), "b"); // the generation's, read last
    page->handlePrevious("both");
    page->handleNext("day");
    page->selectSubTab(1);
    ASSERT_EQ(page->tiles().size(), 3);
    EXPECT_EQ(page->tiles()[0]->value(), "a");
    page->selectSubTab(0);
    EXPECT_EQ(page->tiles()[0]->value(), "c"); // kept across the switch
    const Json form = page->getFormData();
    EXPECT_EQ(form[0].at("config")[0].at("settings")[1].at("defaultValue"), "a");
    EXPECT_EQ(form[1].at("config")[0].at("settings")[0].at("defaultValue"), "a");
}

TEST(DstDynamicSettings, TracksChangesAgainstItsBaseline) {
    auto page = worldPage(kWorld);
    page->handleNext("day");
    EXPECT_TRUE(page->hasUnsavedChanges());
    page->handlePrevious("day");
    EXPECT_FALSE(page->hasUnsavedChanges()); // stepped away and back
    page->handleNext("day");
    page->markAsSaved();
    EXPECT_FALSE(page->hasUnsavedChanges());
    page->handlePrevious("day");
    page->selectSubTab(1);
    page->resetToInitialValues();
    EXPECT_EQ(page->currentValues().value("day"), "c");
    EXPECT_EQ(page->selectedSubTab(), 1); // untouched by the reset
}

// ---- the editor ---------------------------------------------------------------------------

class DstEditorTest : public ::testing::Test {
protected:
    DstEditorTest() {
        provideApiServices(ctx.context(), backend);
        dev::addDemoServers(hosting, [] { return pngBytes(QSize(4, 4), Qt::red); });
        mountHosting(backend, hosting);
        root = std::make_unique<QWidget>();
        root->resize(1200, 800);
        host = new OverlayHost(root.get());
        host->setAnimationsEnabled(false);
        host->registerIn(ctx.context());
        root->show();
    }

    DSTSettingsPage& open() {
        page = new DSTSettingsPage(kServer, root.get());
        page->setGeometry(0, 0, 1200, 800);
        page->show();
        EXPECT_TRUE(waitUntil([&] { return page->view() != DSTSettingsPage::View::Loading; }));
        return *page;
    }

    ConfirmDialog* dialog() const {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ConfirmDialog* found = nullptr;
        for (ConfirmDialog* d : host->findChildren<ConfirmDialog*>())
            if (d->isVisible())
                found = d;
        return found;
    }

    void answer(bool yes) {
        ConfirmDialog* d = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (d = dialog()) != nullptr; }));
        yes ? d->confirm() : d->cancel();
        ASSERT_TRUE(waitUntil([&] { return dialog() == nullptr && !page->isAsking(); }));
    }

    void switchTo(int tab) {
        page->handleTabTap(tab);
        QCoreApplication::processEvents();
    }

    int saves() const { return backend.count(kSavePath); }

    Json saveAndConfirm() {
        page->save();
        answer(true);
        EXPECT_TRUE(waitUntil([&] { return !page->isSaving(); }));
        return backend.last().json();
    }

    QByteArray clusterIni() { return hosting.tree(kServer)->read(kClusterIni); }

    TestContext ctx;
    ManualClock clock;
    dev::FakeHosting hosting{clock};
    FakeBackend backend;
    std::unique_ptr<QWidget> root;
    OverlayHost* host = nullptr;
    QPointer<DSTSettingsPage> page;
};

TEST_F(DstEditorTest, ShowsOnlyTheCurrentTabsPageAndIgnoresATapOnIt) {
    open();
    ASSERT_EQ(page->view(), DSTSettingsPage::View::Content);
    EXPECT_EQ(page->configs().size(), 5);
    ASSERT_TRUE(page->clusterPage());
    EXPECT_FALSE(page->forestPage() || page->cavesPage());
    DSTGeneralSettingsPage* cluster = page->clusterPage();
    page->tab(0)->tap();
    QCoreApplication::processEvents();
    EXPECT_EQ(page->clusterPage(), cluster);
    EXPECT_FALSE(dialog());
    switchTo(1); // no edits: no question
    EXPECT_FALSE(dialog());
    EXPECT_EQ(page->currentTab(), 1);
    EXPECT_TRUE(page->forestPage());
    EXPECT_FALSE(page->clusterPage());
}

TEST_F(DstEditorTest, AsksBeforeDroppingEdits) {
    open();
    page->clusterPage()->stepNext(QStringLiteral("game_mode"));
    switchTo(1);
    answer(false);
    EXPECT_EQ(page->currentTab(), 0);
    ASSERT_TRUE(page->clusterPage());
    EXPECT_TRUE(page->clusterPage()->hasUnsavedChanges()); // kept
    switchTo(2);
    answer(true);
    EXPECT_TRUE(waitUntil([&] { return page->currentTab() == 2; }));
    ASSERT_TRUE(page->cavesPage());
    switchTo(0); // a fresh cluster page from the loaded list
    EXPECT_EQ(page->clusterPage()->currentValues().value("game_mode"), "endless");
    EXPECT_EQ(saves(), 0);
}

TEST_F(DstEditorTest, SavesOnlyTheShownWorldAndWritesOnlyTheEditedLines) {
    open();
    switchTo(1);
    page->forestPage()->handleNext(QStringLiteral("grass"));
    const Json body = saveAndConfirm();
    EXPECT_EQ(body.at("serverId"), "srv-1005");
    std::vector<std::string> ids;
    for (const Json& config : body.at("formConfig"))
        ids.push_back(config.at("configId"));
    EXPECT_EQ(ids, (std::vector<std::string>{"master_rule", "master_generate"}));
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{"保存成功，重启后生效"});
    EXPECT_FALSE(page->forestPage()->hasUnsavedChanges());
    const QByteArray generation = hosting.tree(kServer)->read(
        QStringLiteral("/DoNotStarveTogether/config/server/Master/world_generate.ini"));
    EXPECT_TRUE(generation.contains("grass = many\n"));
    EXPECT_TRUE(generation.startsWith("; 世界生成\n[resources]\n"));
    // Shown again, the tab shows what was saved.
    switchTo(0);
    switchTo(1);
    EXPECT_EQ(page->forestPage()->currentValues().value("grass"), "many");
}

TEST_F(DstEditorTest, SavesTheClusterKeepingTheFileAsItWas) {
    open();
    const QByteArray before = clusterIni();
    DSTTextField* name = page->clusterPage()->textFields(QStringLiteral("cluster_name")).first();
    name->setText(QStringLiteral("新名字"));
    emit name->edited(QStringLiteral("新名字"));
    page->clusterPage()->stepNext(QStringLiteral("game_mode"));
    const Json body = saveAndConfirm();
    ASSERT_EQ(body.at("formConfig").size(), 1u);
    EXPECT_EQ(body.at("formConfig")[0].at("configName"), "服务主配置");
    // Comments, order, unknown keys and the section the editor does not describe stay as they were.
    QByteArray expected = before;
    expected.replace("cluster_name = 欧沃饥荒联机", "cluster_name = 新名字");
    expected.replace("game_mode = endless", "game_mode = wilderness");
    EXPECT_EQ(QString::fromUtf8(clusterIni()), QString::fromUtf8(expected));
}

TEST_F(DstEditorTest, ACancelledSaveSendsNothing) {
    open();
    page->save();
    answer(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(saves(), 0);
    EXPECT_TRUE(ctx.toasts().all().empty());
}

TEST_F(DstEditorTest, AFailedSaveShowsTheErrorAndKeepsTheEdits) {
    open();
    page->clusterPage()->stepNext(QStringLiteral("game_mode"));
    backend.enqueue(kSavePath, FakeAnswer::envelope(500, QStringLiteral("磁盘已满")));
    saveAndConfirm();
    EXPECT_EQ(dialog(), nullptr); // closed whatever the outcome
    // After the API client's own report, the editor's.
    ASSERT_FALSE(ctx.toasts().errors().isEmpty());
    EXPECT_EQ(ctx.toasts().errors().last(), "保存失败: Exception: 保存游戏配置失败: 磁盘已满");
    EXPECT_TRUE(page->clusterPage()->hasUnsavedChanges());
    EXPECT_FALSE(page->saveButton()->isBusy());
}

TEST_F(DstEditorTest, WithoutAClusterConfigurationSavingTheSettingsTabSendsNothing) {
    backend.setAnswer(kGetPath, FakeAnswer::ok(Json::array()));
    open();
    EXPECT_TRUE(page->clusterPage()->showsEmptyState());
    page->save();
    answer(true);
    EXPECT_EQ(saves(), 0);
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Info), QStringList{"没有可保存的配置"});
}

TEST_F(DstEditorTest, ReloadsAfterAFailedLoad) {
    backend.enqueue(kGetPath, FakeAnswer::envelope(500, QStringLiteral("Exception: 节点离线")));
    open();
    ASSERT_EQ(page->view(), DSTSettingsPage::View::Error);
    EXPECT_EQ(page->errorText(), "节点离线");
    EXPECT_FALSE(page->saveButton()->isVisibleTo(page));
    page->reload();
    EXPECT_EQ(page->view(), DSTSettingsPage::View::Loading);
    EXPECT_TRUE(waitUntil([&] { return page->view() == DSTSettingsPage::View::Content; }));
    EXPECT_TRUE(page->clusterPage());
    EXPECT_TRUE(page->saveButton()->isVisibleTo(page));
}

TEST_F(DstEditorTest, TheFakeRefusesAValueThatIsNoTextAndWritesNothing) {
    CloudServerSettingApi api(ApiService::instance());
    const Json setting{{"id", "max_players"}, {"defaultValue", 8}};
    const Json group{
        {"groupId", "GAMEPLAY"}, {"groupName", "游戏玩法"}, {"settings", Json::array({setting})}};
    const Json form = Json::array({Json{{"configId", "cluster"}, {"config", Json::array({group})}}});
    const QByteArray before = clusterIni();
    EXPECT_THROW(runTask(api.saveGameConfig(kServer, form)), ClientError);
    EXPECT_EQ(clusterIni(), before);
}

TEST_F(DstEditorTest, AnAnswerAfterClosingTouchesNothing) {
    backend.enqueue(kGetPath, FakeAnswer::ok(Json::array()).heldBack());
    page = new DSTSettingsPage(kServer, root.get());
    ASSERT_TRUE(waitUntil([&] { return !backend.requests().empty(); }));
    delete page.data();
    backend.releaseHeld();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ctx.toasts().all().empty());
}

} // namespace
