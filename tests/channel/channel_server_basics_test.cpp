#include "channel_page_fixture.h"
#include "foundation/delta/delta_document.h"
#include "support/run_task.h"
#include "theme/theme_helper.h"
#include "widgets/channel/basic_settings_page.h"
#include "widgets/channel/channel_preview_card.h"
#include "widgets/channel/channel_settings_texts.h"
#include "widgets/channel/color_preset_item.h"
#include "widgets/channel/picture_spot.h"
#include "widgets/form/app_switch.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/dropdown_field.h"
#include "widgets/form/flat_text_button.h"
#include "widgets/form/save_bar.h"
#include "widgets/rich_text/rich_text_edit.h"
#include "widgets/rich_text/rich_text_editor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::test;
namespace t = orvo::channel_settings_texts;

namespace {

const char* const kIntro = R"([{"insert":"每周五","attributes":{"bold":true}},{"insert":"开黑\n"}])";

Json preset(const char* id, Json colors, const char* font) {
    return {{"id", id}, {"color", std::move(colors)}, {"fontColor", font}};
}

Json channelInfo() {
    return {{"name", "周末小队"},
            {"icon", "icon/old.png"},
            {"iconPreview", "http://127.0.0.1:9/old.png"},
            {"background", "cover/old.png"},
            {"backgroundPreview", "http://127.0.0.1:9/cover.png"},
            {"introduce", kIntro},
            {"inviteId", "OVWEEK"},
            {"backgroundColorId", "cp-1"},
            {"backgroundColor", Json::array({"#3D7BFF", "#8A3DFF"})},
            {"backgroundFontColor", "#FFFFFF"},
            {"isPublic", true},
            {"defaultChannel", "s1"},
            {"defaultWelcomeChannel", 7},
            {"level", 3},
            {"colorPresets", Json::array({preset("cp-1", Json::array({"#3D7BFF", "#8A3DFF"}), "#FFFFFF"),
                                          preset("cp-2", "#FF3DC26B, #FFF0C03A", "#1A1A1A")})}};
}

Json textSons() {
    return Json::array({{{"id", "s1"}, {"name", "大厅"}, {"type", "text"}},
                        {{"id", "7"}, {"name", "公告"}, {"type", "text"}}});
}

class ServerBasicsTest : public ChannelUiTest {
protected:
    ServerBasicsTest() {
        backend.setAnswer("/channel/getChannelInfo/c1", FakeAnswer::ok(channelInfo()));
        backend.setAnswer("/channelSon/getChannelSonList/c1/text", FakeAnswer::ok(textSons()));
        for (const char* path :
             {"/channel/updateChannel", "/channel/updateIsPublic", "/channel/updateDefault",
              "/channel/updateDefaultChannel", "/channel/updateDefaultWelcomeChannel"})
            backend.setAnswer(path, FakeAnswer::okWithoutBody());
    }

    std::unique_ptr<BasicSettingsPage> openPage() {
        auto page = std::make_unique<BasicSettingsPage>("c1", root.get());
        page->resize(900, 640);
        page->show();
        page->setImagePicker([this](QWidget*, ImagePickerDialog::ResultCallback onResult, QString title,
                                    ImagePickerOptions options) -> QCoro::Task<> {
            pickerTitles << title;
            pickerRatios << options.aspectRatio;
            onResult(picked);
            co_return;
        });
        EXPECT_TRUE(waitUntil([&] { return !page->isLoading() && settled(); }));
        QCoreApplication::processEvents(); // the editor takes its document after the load's turn
        return page;
    }

    static QString previewName(BasicSettingsPage& page) { return page.previewCard()->content().name; }

    Json picked = {{"savePath", "icon/new.png"}, {"previewPath", "http://127.0.0.1:9/new.png"}};
    QStringList pickerTitles;
    QList<double> pickerRatios;
};

} // namespace

TEST_F(ServerBasicsTest, BothLoadsRunTogetherAndFillTheForm) {
    backend.setAnswer("/channel/getChannelInfo/c1", FakeAnswer::ok(channelInfo()).heldBack());
    backend.setAnswer("/channelSon/getChannelSonList/c1/text", FakeAnswer::ok(textSons()).heldBack());
    BasicSettingsPage page("c1", root.get());
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 2; }));
    EXPECT_TRUE(page.showsSkeleton());
    EXPECT_FALSE(page.publicSwitch()->isEnabled());
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return !page.isLoading() && settled(); }));

    EXPECT_FALSE(page.showsSkeleton());
    EXPECT_EQ(page.nameField()->text(), "周末小队");
    EXPECT_EQ(page.iconSpot()->source(), "http://127.0.0.1:9/old.png");
    EXPECT_EQ(page.backgroundSpot()->source(), "http://127.0.0.1:9/cover.png");
    EXPECT_TRUE(page.publicSwitch()->isChecked());
    EXPECT_EQ(page.inviteIdLabel()->text(), "OVWEEK");
    EXPECT_EQ(page.defaultChannelField()->shownLabel(), "大厅");
    EXPECT_EQ(page.welcomeChannelField()->shownLabel(), "公告");       // a number read as its text
    EXPECT_EQ(page.defaultNoticeField()->shownLabel(), t::kNoticeAll); // absent: all messages
    ASSERT_EQ(page.presetItems().size(), 2);
    EXPECT_TRUE(page.presetItems()[0]->isSelected());
    EXPECT_FALSE(page.presetItems()[1]->isSelected());
    EXPECT_EQ(previewName(page), "周末小队");
    EXPECT_EQ(page.previewCard()->content().level, 3);
    EXPECT_EQ(page.previewCard()->height(), 328);
    QCoreApplication::processEvents();
    EXPECT_EQ(page.introductionEditor()->document().toPlainText(), "每周五开黑");
    EXPECT_FALSE(page.hasChanges()); // the editor's own writing of the introduction is no edit
    EXPECT_FALSE(page.saveBar()->hasChanges());
}

TEST_F(ServerBasicsTest, EditsShowTheBarUntilTheyMatchTheBaselineAndResetRestoresThem) {
    auto page = openPage();
    const struct {
        const char* what;
        std::function<void(BasicSettingsPage&)> edit;
        bool changes;
    } steps[] = {
        {"a new name", [](BasicSettingsPage& p) { typeInto(p.nameField(), "周末小队!"); }, true},
        {"the name typed back", [](BasicSettingsPage& p) { typeInto(p.nameField(), "周末小队"); }, false},
        {"an empty name", [](BasicSettingsPage& p) { typeInto(p.nameField(), ""); }, true},
        {"the name again", [](BasicSettingsPage& p) { typeInto(p.nameField(), "周末小队"); }, false},
        {"the selected preset again", [](BasicSettingsPage& p) { p.choosePreset(0); }, false},
        {"another preset", [](BasicSettingsPage& p) { p.choosePreset(1); }, true},
        {"the first preset back", [](BasicSettingsPage& p) { p.choosePreset(0); }, false},
        {"the public id off", [](BasicSettingsPage& p) { p.publicSwitch()->changed(false); }, false},
        {"the default notice", [](BasicSettingsPage& p) { p.defaultNoticeField()->choose("at"); }, false},
        {"a new icon", [](BasicSettingsPage& p) { p.pickIcon(); }, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.edit(*page);
        EXPECT_EQ(page->hasChanges(), step.changes);
        EXPECT_EQ(page->saveBar()->hasChanges(), step.changes);
    }
    // The new icon is in the spot and on the card at once.
    EXPECT_EQ(page->iconSpot()->source(), "http://127.0.0.1:9/new.png");
    EXPECT_EQ(page->previewCard()->content().icon, "http://127.0.0.1:9/new.png");
    EXPECT_EQ(pickerTitles, QStringList{t::kPickIconTitle});
    EXPECT_EQ(pickerRatios, QList<double>{1.0});

    // The preview follows every keystroke and the chosen gradient.
    typeInto(page->nameField(), "新名字");
    page->choosePreset(1);
    EXPECT_EQ(previewName(*page), "新名字");
    EXPECT_EQ(page->previewCard()->bodyColors(),
              (QList<QColor>{QColor(0x3D, 0xC2, 0x6B), QColor(0xF0, 0xC0, 0x3A)}));
    EXPECT_EQ(page->previewCard()->bodyColors(), page->presetItems()[1]->colors());
    page->introductionEditor()->textEdit()->insertPlainText("再加一句");
    QCoreApplication::processEvents();
    EXPECT_TRUE(page->previewCard()->content().introduction->contains("再加一句"));

    page->resetForm();
    QCoreApplication::processEvents();
    EXPECT_FALSE(page->hasChanges());
    EXPECT_EQ(page->nameField()->text(), "周末小队");
    EXPECT_EQ(page->iconSpot()->source(), "http://127.0.0.1:9/old.png");
    EXPECT_EQ(page->previewCard()->content().icon, "http://127.0.0.1:9/old.png");
    EXPECT_TRUE(page->presetItems()[0]->isSelected());
    EXPECT_EQ(page->introductionEditor()->document().toPlainText(), "每周五开黑");
    // The settings sent at once stay as they were set.
    EXPECT_FALSE(page->publicSwitch()->isChecked());
    EXPECT_EQ(page->defaultNoticeField()->shownLabel(), t::kNoticeAt);
}

TEST_F(ServerBasicsTest, ASaveSendsTheEditsAndBecomesTheBaselineAFailureKeepsThem) {
    auto page = openPage();
    typeInto(page->nameField(), "");
    page->pickBackground();
    page->choosePreset(1);
    EXPECT_EQ(pickerRatios, QList<double>{16.0 / 9.0});
    page->saveForm();
    ASSERT_TRUE(waitUntil([&] { return !page->isSaving() && settled(); }));
    ASSERT_EQ(backend.count("/channel/updateChannel"), 1);
    const Json sent = backend.requestsTo("/channel/updateChannel").back().json();
    EXPECT_EQ(sent, (Json{{"channelId", "c1"},
                          {"name", ""}, // an empty name is sent unchanged
                          {"icon", "icon/old.png"},
                          {"background", "icon/new.png"},
                          {"introduce", sent["introduce"]},
                          {"backgroundColorId", "cp-2"}}));
    EXPECT_EQ(
        DeltaDocument::fromText(QString::fromStdString(sent["introduce"].get<std::string>())).toPlainText(),
        "每周五开黑");
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{t::kServerSaved});
    EXPECT_FALSE(page->hasChanges());
    EXPECT_EQ(page->baseline().presetId, "cp-2");
    page->resetForm();
    EXPECT_EQ(page->nameField()->text(), ""); // the saved values are what "重置" brings back
    EXPECT_TRUE(page->presetItems()[1]->isSelected());

    backend.setAnswer("/channel/updateChannel", FakeAnswer::envelope(500, "名称不合法"));
    typeInto(page->nameField(), "坏名字");
    page->saveForm();
    ASSERT_TRUE(waitUntil([&] { return !page->isSaving() && settled(); }));
    EXPECT_EQ(ctx.toasts().errors(), (QStringList{"名称不合法", t::kServerSaveFailed}));
    EXPECT_TRUE(page->hasChanges());
    EXPECT_EQ(page->nameField()->text(), "坏名字");
    EXPECT_EQ(page->baseline().name, "");
}

TEST_F(ServerBasicsTest, ImmediateSettingsAreSentAtOnceAndOutliveThePage) {
    auto page = openPage();
    backend.setAnswer("/channel/updateDefaultWelcomeChannel", FakeAnswer::envelope(500, "频道不存在"));
    page->publicSwitch()->changed(false);
    page->defaultChannelField()->choose("7");
    page->welcomeChannelField()->choose("s1");
    page->defaultNoticeField()->choose("at");
    ASSERT_TRUE(waitUntil([&] { return settled(); }));
    EXPECT_EQ(backend.requestsTo("/channel/updateIsPublic").back().json(),
              (Json{{"channelId", "c1"}, {"isPublic", false}}));
    EXPECT_EQ(backend.requestsTo("/channel/updateDefaultChannel").back().json(),
              (Json{{"channelId", "c1"}, {"defaultChannel", "7"}}));
    EXPECT_EQ(backend.requestsTo("/channel/updateDefaultWelcomeChannel").back().json(),
              (Json{{"channelId", "c1"}, {"defaultWelcomeChannel", "s1"}}));
    EXPECT_EQ(backend.requestsTo("/channel/updateDefault").back().json(),
              (Json{{"channelId", "c1"}, {"defaultNotice", "at"}}));
    // A refusal leaves the control at its new value with the API client's message only.
    EXPECT_EQ(page->welcomeChannelField()->shownLabel(), "大厅");
    EXPECT_EQ(ctx.toasts().errors(), QStringList{"频道不存在"});
    EXPECT_FALSE(page->publicSwitch()->isChecked());
    EXPECT_EQ(page->defaultChannelField()->shownLabel(), "公告");
    EXPECT_FALSE(page->hasChanges());

    // The page goes while a request is on its way; the answer finds nothing to touch.
    backend.setAnswer("/channel/updateIsPublic", FakeAnswer::okWithoutBody().heldBack());
    page->publicSwitch()->changed(true);
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    page.reset();
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return settled(); }));
    EXPECT_EQ(backend.count("/channel/updateIsPublic"), 2);
}

TEST_F(ServerBasicsTest, CopyingTheIdPutsItOnTheClipboard) {
    auto page = openPage();
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(page->copyButton(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "OVWEEK");
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{t::kIdCopied});
}

TEST_F(ServerBasicsTest, AfterAFailedLoadNothingCanBeSavedOrSwitched) {
    backend.setAnswer("/channel/getChannelInfo/c1", FakeAnswer::envelope(500, "服务器不存在"));
    auto page = openPage();
    EXPECT_FALSE(page->showsSkeleton());
    EXPECT_EQ(ctx.toasts().errors(), QStringList{"服务器不存在"});
    typeInto(page->nameField(), "随便");
    page->pickIcon();
    EXPECT_FALSE(page->hasChanges());
    EXPECT_FALSE(page->saveBar()->hasChanges());
    EXPECT_TRUE(pickerTitles.isEmpty());
    for (QWidget* control : std::initializer_list<QWidget*>{page->publicSwitch(), page->defaultChannelField(),
                                                            page->welcomeChannelField(),
                                                            page->defaultNoticeField(), page->copyButton()})
        EXPECT_FALSE(control->isEnabled()) << control->metaObject()->className();
    EXPECT_FALSE(page->publicSwitch()->isChecked());
    page->saveForm();
    page->publicSwitch()->changed(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(backend.count("/channel/updateChannel"), 0);
    EXPECT_EQ(backend.count("/channel/updateIsPublic"), 0);
    // The sub-channels still came: the dropdowns list them, with nothing chosen.
    EXPECT_EQ(page->defaultChannelField()->options().size(), 2);
    EXPECT_EQ(page->defaultChannelField()->shownLabel(), "");
}

TEST(ColorPresetItemTest, ReadsPresetColourTextsAndLeavesOutWhatItCannotRead) {
    const struct {
        QStringList texts;
        QList<QColor> colors;
    } cases[] = {
        {{"#3D7BFF", "#8A3DFF"}, {QColor(0x3D, 0x7B, 0xFF), QColor(0x8A, 0x3D, 0xFF)}},
        {{"80FF0000"}, {QColor(0xFF, 0, 0, 0x80)}}, // eight digits: alpha first
        {{"#GG0000", "#00FF00", ""}, {QColor(0, 0xFF, 0)}},
        {{"nope"}, {}},
    };
    for (const auto& c : cases) {
        ColorPresetItem item(c.texts, false, {});
        EXPECT_EQ(item.colors(), c.colors) << c.texts.join(u',').toStdString();
    }
}

TEST(ColorPresetItemTest, ASwatchWithoutReadableColoursShowsTheCardColourAndAClickRunsTheAction) {
    int clicks = 0;
    ColorPresetItem item({"nope"}, false, [&] { ++clicks; });
    item.resize(28, 28);
    const QImage face = item.grab().toImage();
    EXPECT_EQ(face.pixelColor(14, 14).rgb(), ThemeHelper::cardColor().rgb());
    QTest::mouseClick(&item, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);

    ColorPresetItem gradient({"#FF0000", "#0000FF"}, true, {});
    gradient.resize(28, 28);
    const QImage painted = gradient.grab().toImage();
    // Red at the top-left corner, blue at the bottom-right one.
    EXPECT_GT(painted.pixelColor(5, 5).red(), painted.pixelColor(5, 5).blue());
    EXPECT_GT(painted.pixelColor(22, 22).blue(), painted.pixelColor(22, 22).red());
}
