// The configuration field: which control each component gets, what it reports and when.
#include "pages/cloud_server/game_settings/dynamic_config_field.h"
#include "pages/cloud_server/game_settings/toggle_chip.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "widgets/form/app_switch.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/dropdown_field.h"

#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <memory>

using namespace orvo;
using namespace orvo::test;

namespace {

GameConfigSetting setting(const char* component, QString value = {}) {
    GameConfigSetting s;
    s.id = QStringLiteral("k");
    s.title = QStringLiteral("标签");
    s.component = QString::fromUtf8(component);
    s.defaultValue = std::move(value);
    return s;
}

QList<GameConfigOption> options(std::initializer_list<const char*> keys) {
    QList<GameConfigOption> list;
    for (const char* key : keys)
        list.append(
            GameConfigOption{QStringLiteral("选项") + QString::fromUtf8(key), QString::fromUtf8(key)});
    return list;
}

// A field shown in a window, wired as the page wires it: what it reports becomes its value.
class FieldTest : public ::testing::Test {
protected:
    DynamicConfigField& show(GameConfigSetting s) {
        field = std::make_unique<DynamicConfigField>(s, ConfigValue(s.defaultValue));
        QObject::connect(field.get(), &DynamicConfigField::changed, field.get(),
                         [this](const ConfigValue& v) {
                             reported.append(v);
                             field->setCurrentValue(v);
                         });
        QObject::connect(field.get(), &DynamicConfigField::validationChanged, field.get(),
                         [this](bool valid) { validity.append(valid); });
        field->show();
        return *field;
    }
    void firstFrame() { QCoreApplication::processEvents(); }

    TestContext ctx;
    std::unique_ptr<DynamicConfigField> field;
    QList<ConfigValue> reported;
    QList<bool> validity;
};

TEST_F(FieldTest, SwitchIsOnOnlyForTrueInAnyCase) {
    struct Case {
        const char* value;
        bool on;
    };
    for (const Case& c :
         {Case{"TRUE", true}, Case{"True", true}, Case{"1", false}, Case{"yes", false}, Case{"", false}}) {
        SCOPED_TRACE(c.value);
        DynamicConfigField& f = show(setting("switch", QString::fromUtf8(c.value)));
        ASSERT_TRUE(f.switchControl());
        EXPECT_EQ(f.switchControl()->isChecked(), c.on);
    }
    reported.clear();
    DynamicConfigField& f = show(setting("switch", "TRUE"));
    emit f.switchControl()->changed(false);
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported[0], ConfigValue(false));
    EXPECT_FALSE(f.switchControl()->isChecked());
    firstFrame();
    EXPECT_TRUE(validity.isEmpty());
}

TEST_F(FieldTest, InputValidatesAfterTheFirstFrameAndPassesOnlyValidText) {
    GameConfigSetting s = setting("input", "");
    s.rules = GameConfigRules{};
    s.rules->required = true;
    s.rules->integer = true;
    s.rules->maxValue = 10;
    DynamicConfigField& f = show(s);
    EXPECT_TRUE(validity.isEmpty()); // not while being drawn
    firstFrame();
    EXPECT_EQ(validity, QList<bool>{false});
    EXPECT_EQ(f.message(), QStringLiteral("标签不能为空"));
    EXPECT_TRUE(f.textField()->hasError()); // the outline takes the error colour
    EXPECT_EQ(f.textField()->hintText(), QStringLiteral("请输入标签"));

    f.textField()->setText(QStringLiteral("20"));
    emit f.textField()->changed(QStringLiteral("20"));
    EXPECT_EQ(f.message(), QStringLiteral("最大值为10"));
    EXPECT_TRUE(reported.isEmpty());
    f.textField()->setText(QStringLiteral("0x0a"));
    emit f.textField()->changed(QStringLiteral("0x0a"));
    EXPECT_EQ(f.message(), std::nullopt);
    EXPECT_FALSE(f.textField()->hasError());
    EXPECT_EQ(reported, QList<ConfigValue>{ConfigValue(QStringLiteral("0x0a"))});
    EXPECT_EQ(validity.last(), true);
    // The page's later value never replaces the text being edited.
    f.setCurrentValue(QStringLiteral("3"));
    EXPECT_EQ(f.textField()->text(), QStringLiteral("0x0a"));
}

TEST_F(FieldTest, FieldRemovedBeforeItsFirstFrameReportsNothing) {
    GameConfigSetting s = setting("input", "");
    s.rules = GameConfigRules{};
    s.rules->required = true;
    show(s);
    field.reset();
    firstFrame();
    EXPECT_TRUE(validity.isEmpty());
}

TEST_F(FieldTest, SelectReportsItsFirstKeyOnceWhenTheValueIsNoneOfItsOptions) {
    GameConfigSetting s = setting("select", "hardcore");
    s.options = options({"easy", "normal"});
    DynamicConfigField& f = show(s);
    ASSERT_TRUE(f.dropdown());
    EXPECT_EQ(f.dropdown()->value(), QStringLiteral("easy"));
    EXPECT_EQ(f.dropdown()->shownLabel(), QStringLiteral("选项easy"));
    EXPECT_TRUE(reported.isEmpty());
    firstFrame();
    firstFrame();
    EXPECT_EQ(reported, QList<ConfigValue>{ConfigValue(QStringLiteral("easy"))});

    reported.clear();
    s.defaultValue = QStringLiteral("normal");
    show(s);
    firstFrame();
    EXPECT_TRUE(reported.isEmpty());

    s.options = std::nullopt;
    EXPECT_EQ(show(s).dropdown(), nullptr);
    s.options = QList<GameConfigOption>();
    show(s);
    firstFrame();
    EXPECT_FALSE(field->dropdown()->value());
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(FieldTest, SelectBoxTogglesKeysInOrder) {
    GameConfigSetting s = setting("select_box", "a,b");
    s.options = options({"a", "c"});
    s.rules = GameConfigRules{};
    s.rules->required = true;
    DynamicConfigField& f = show(s);
    ASSERT_EQ(f.chips().size(), 2);
    EXPECT_TRUE(f.chips()[0]->isSelected());
    EXPECT_FALSE(f.chips()[1]->isSelected());

    emit f.chips()[1]->toggled();
    EXPECT_EQ(reported.last(), ConfigValue(QStringLiteral("a,b,c")));
    emit f.chips()[1]->toggled();
    emit f.chips()[0]->toggled();
    EXPECT_EQ(reported.last(), ConfigValue(QStringLiteral("b"))); // "b" is no option and stays
    EXPECT_EQ(validity.last(), true);

    s.defaultValue = QStringLiteral("a");
    DynamicConfigField& single = show(s);
    emit single.chips()[0]->toggled();
    EXPECT_EQ(reported.last(), ConfigValue(QString()));
    EXPECT_EQ(validity.last(), false);
    bool shown = false;
    for (const QLabel* label : single.findChildren<QLabel*>())
        shown = shown || (label->isVisible() && label->text() == QStringLiteral("标签不能为空"));
    EXPECT_TRUE(shown);
}

TEST_F(FieldTest, UnknownComponentShowsOnlyItsTexts) {
    GameConfigSetting s = setting("color_picker", "#fff");
    s.options = options({"a"});
    DynamicConfigField& f = show(s);
    EXPECT_FALSE(f.switchControl() || f.textField() || f.dropdown() || !f.chips().isEmpty());
    EXPECT_EQ(f.findChildren<QLabel*>().size(), 1);
}

} // namespace
