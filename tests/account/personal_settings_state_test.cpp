// The personal settings values without widgets: reading the editable profile, the dirty check,
// reset, and what a save moves into the baseline.
#include "pages/settings/personal_settings/personal_settings_state.h"
#include "pages/settings/personal_settings/texts.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

Json badge(const char* badgeId, Json isEquip) {
    return Json{
        {"id", std::string("owned-") + badgeId}, {"badgeId", badgeId}, {"isEquip", std::move(isEquip)},
        {"createTime", "2025-06-01T10:00:00"},   {"title", badgeId},   {"link", ""}};
}

Json answer(const QString& nicknameCode, Json backgroundPreview = "/pics/banner.png") {
    Json info{{"nickname", "老名字"},
              {"nicknameCode", nicknameCode},
              {"introduction", ""},
              {"headPortrait", "avatar/1.png"},
              {"headPortraitPreview", "/pics/avatar.png"},
              {"background", "banner/1.png"}};
    if (!backgroundPreview.is_null())
        info["backgroundPreview"] = std::move(backgroundPreview);
    return Json{
        {"userInfo", info},
        {"badgeList", Json::array({badge("b-1", 1), badge("b-2", 0), badge("b-3", 1.0), badge("b-4", "1")})}};
}

PersonalSettingsState loaded() {
    PersonalSettingsState s;
    s.load(answer("老名字#1001"));
    return s;
}

const QDateTime kNow(QDate(2026, 1, 15), QTime(12, 0));

} // namespace

TEST(PersonalSettingsStateTest, NicknameCodeKeepsItsTagAfterTheCurrentNickname) {
    const struct {
        const char* code;
        const char* preview; // after the nickname became "新名"
    } cases[] = {{"old#12", "新名#12"}, {"a#b#7", "新名#7"}, {"plain", "新名plain"}, {"", "新名"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        PersonalSettingsState s;
        s.load(answer(QString::fromUtf8(c.code)));
        s.setNickname(QStringLiteral("新名"));
        EXPECT_EQ(s.previewUser(kNow).nicknameCode, QString::fromUtf8(c.preview));
        EXPECT_EQ(s.previewUser(kNow).nickname, QStringLiteral("新名"));
    }
}

TEST(PersonalSettingsStateTest, ReadsPicturesAndBadgesOfTheProfile) {
    const PersonalSettingsState s = loaded();
    const PersonalProfileValues& b = s.baseline();
    EXPECT_EQ(b.avatarPreview, "/pics/avatar.png");
    EXPECT_EQ(b.avatarPath, "avatar/1.png");
    EXPECT_EQ(b.bannerPreview, "/pics/banner.png");
    EXPECT_EQ(b.bannerPath, "banner/1.png");
    // Badges are known by their "badgeId"; only a number equal to 1 marks a worn one.
    ASSERT_EQ(b.badges.size(), 4u);
    EXPECT_EQ(b.badges[0].id, "b-1");
    EXPECT_EQ(b.badges[0].badgeId, "b-1");
    EXPECT_EQ(b.wornIds, (QStringList{"b-1", "b-3"}));
    EXPECT_EQ(b.badges[3].isEquip, 0);

    // Absent or empty "backgroundPreview": the placeholder banner, also as the baseline.
    for (Json missing : {Json(nullptr), Json("")}) {
        PersonalSettingsState p;
        p.load(answer("x#1", missing));
        EXPECT_EQ(p.baseline().bannerPreview, personal_texts::kBannerPlaceholder);
        EXPECT_EQ(p.current().bannerPreview, personal_texts::kBannerPlaceholder);
        EXPECT_FALSE(p.isDirty());
    }
}

TEST(PersonalSettingsStateTest, ABrokenAnswerFailsAndKeepsWhatWasThere) {
    Json noCreateTime = answer("x#1");
    noCreateTime["badgeList"][1].erase("createTime");
    const Json broken[] = {Json{{"badgeList", Json::array()}}, noCreateTime, Json(true)};
    for (const Json& a : broken) {
        SCOPED_TRACE(dumpJsonText(a).toStdString());
        PersonalSettingsState s = loaded();
        EXPECT_THROW(s.load(a), JsonError);
        EXPECT_EQ(s.baseline().nickname, QStringLiteral("老名字"));
        EXPECT_EQ(s.nicknameSuffix(), "#1001");
    }
    // The empty profile of a body-less answer opens with empty fields and the placeholder banner.
    PersonalSettingsState empty;
    empty.load(Json{{"userInfo", Json::object()}, {"badgeList", Json::array()}});
    EXPECT_EQ(empty.current().nickname, QString());
    EXPECT_EQ(empty.current().bannerPreview, personal_texts::kBannerPlaceholder);
}

TEST(PersonalSettingsStateTest, DirtyOnlyWhileTheValuesDifferFromTheBaseline) {
    const struct {
        const char* name;
        std::function<void(PersonalSettingsState&)> edit;
        bool dirty;
    } cases[] = {
        {"nickname typed", [](auto& s) { s.setNickname("老名字x"); }, true},
        {"nickname typed back", [](auto& s) { s.setNickname("老名字x"), s.setNickname("老名字"); }, false},
        {"badge off and on again",
         [](auto& s) {
             s.setWornIds({"b-3"}), s.setWornIds({"b-3", "b-1"});
         },
         false},
        {"one more badge",
         [](auto& s) {
             s.setWornIds({"b-1", "b-3", "b-2"});
         },
         true},
        {"a badge swapped",
         [](auto& s) {
             s.setWornIds({"b-1", "b-2"});
         },
         true},
        {"new avatar", [](auto& s) { s.setAvatar("/pics/new.png", "avatar/new.png"); }, true},
        {"new banner", [](auto& s) { s.setBanner("/pics/b2.png", "banner/2.png"); }, true},
        {"introduction", [](auto& s) { s.setIntroduction(R"([{"insert":"hi\n"}])"); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PersonalSettingsState s = loaded();
        c.edit(s);
        EXPECT_EQ(s.isDirty(), c.dirty);
        s.reset();
        EXPECT_FALSE(s.isDirty());
        EXPECT_EQ(s.current().avatarPreview, "/pics/avatar.png");
        EXPECT_EQ(s.current().avatarPath, "avatar/1.png");
        EXPECT_EQ(s.current().wornIds, (QStringList{"b-1", "b-3"}));
        EXPECT_EQ(s.current().badges[1].isEquip, 0);
    }
}

TEST(PersonalSettingsStateTest, PreviewShowsBadgesInListOrderWhileTheRequestKeepsPutOnOrder) {
    PersonalSettingsState s = loaded();
    s.setWornIds({"b-4", "b-2", "b-1"});
    QStringList shown;
    for (const UserBadge& b : s.previewBadges())
        shown << b.id;
    EXPECT_EQ(shown, (QStringList{"b-1", "b-2", "b-4"}));
    EXPECT_EQ(s.saveRequest().wornIds, (QStringList{"b-4", "b-2", "b-1"}));
    EXPECT_EQ(s.current().badges[3].isEquip, 1);
    EXPECT_EQ(s.current().badges[2].isEquip, 0);
    const User preview = s.previewUser(kNow);
    EXPECT_EQ(preview.id, QString());
    EXPECT_EQ(preview.headPortrait, "/pics/avatar.png");
    EXPECT_EQ(preview.background, "/pics/banner.png");
    EXPECT_EQ(preview.createTime, kNow);
    EXPECT_FALSE(preview.isOnline);
}

TEST(PersonalSettingsStateTest, ASaveMovesWhatWasSentAndLeavesLaterEditsUnsaved) {
    PersonalSettingsState s = loaded();
    s.setNickname(QStringLiteral("新名"));
    s.setWornIds({});
    const PersonalProfileValues sent = s.saveRequest();
    s.commit(sent);
    EXPECT_FALSE(s.isDirty());
    EXPECT_TRUE(s.baseline().wornIds.isEmpty());
    for (const UserBadge& b : s.baseline().badges)
        EXPECT_EQ(b.isEquip, 0);

    // Typed while the next save was on its way: still unsaved after its answer.
    s.setNickname(QStringLiteral("新名2"));
    const PersonalProfileValues second = s.saveRequest();
    s.setNickname(QStringLiteral("新名23"));
    s.commit(second);
    EXPECT_EQ(s.baseline().nickname, QStringLiteral("新名2"));
    EXPECT_TRUE(s.isDirty());
    s.reset();
    EXPECT_EQ(s.current().nickname, QStringLiteral("新名2"));
}
