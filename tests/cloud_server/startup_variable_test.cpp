// The startup variable record: its strict reader and the choices its rules give.
#include "models/cloud_server/startup_variable.h"

#include <gtest/gtest.h>

using namespace orvo;

TEST(StartupVariable, ChoicesComeFromTheFirstInRuleOnly) {
    const struct {
        const char* rules;
        std::optional<QStringList> options;
        QStringList dropdown;
    } cases[] = {
        {"in:a, b ,c", QStringList{"a", " b ", "c"}, {"a", "b", "c"}},
        {"required|string|in:x,y", QStringList{"x", "y"}, {"x", "y"}},
        {"in:a,b|max:5", QStringList{"a", "b"}, {"a", "b"}},
        {"required|min:3", std::nullopt, {}},
        {"required|integer", std::nullopt, {}},
        {"", std::nullopt, {}},
        {"nullable|in:,on", QStringList{"", "on"}, {"", "on"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rules);
        const StartupVariable v =
            StartupVariable::fromJson(Json{{"env_variable", "K"}, {"rules", c.rules}, {"is_editable", true}});
        EXPECT_EQ(v.options, c.options);
        EXPECT_EQ(v.dropdownValues(), c.dropdown);
    }
}

TEST(StartupVariable, ReadsTheSevenKeysAndRefusesOtherKinds) {
    const Json full = Json{{"name", "版本"},
                           {"description", "游戏版本"},
                           {"env_variable", "VERSION"},
                           {"default_value", "latest"},
                           {"server_value", "1.20.4"},
                           {"is_editable", true},
                           {"rules", "required|in:latest,1.20.4"}};
    const StartupVariable v = StartupVariable::fromJson(full);
    EXPECT_EQ(v.envVariable, "VERSION");
    EXPECT_EQ(v.serverValue, "1.20.4");
    EXPECT_TRUE(v.isEditable);
    EXPECT_EQ(v.toJson().dump(), full.dump());
    const StartupVariable changed = v.withServerValue("latest");
    EXPECT_EQ(changed.serverValue, "latest");
    EXPECT_EQ(changed.dropdownValues(), (QStringList{"latest", "1.20.4"}));

    const StartupVariable empty = StartupVariable::fromJson(Json{{"name", nullptr}});
    EXPECT_EQ(empty.name, "");
    EXPECT_FALSE(empty.isEditable);
    EXPECT_FALSE(empty.options);

    const Json wrong[] = {Json{{"name", 5}}, Json{{"is_editable", "true"}}, Json{{"rules", Json::array()}},
                          Json::array()};
    for (const Json& j : wrong)
        EXPECT_THROW(StartupVariable::fromJson(j), JsonError) << j.dump();
}
