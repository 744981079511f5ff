// The personal settings page against the fake backend: loading behind the skeleton, the save
// bar, the save request, the session refresh, and answers that arrive after the page closed.
#include "account/settings_fixture.h"
#include "pages/settings/personal_settings/banner_picture.h"
#include "pages/settings/personal_settings/personal_settings_page.h"
#include "widgets/picture_change_cover.h"
#include "pages/settings/personal_settings/texts.h"
#include "widgets/badge/badge_picker.h"
#include "widgets/badge/badge_selector.h"
#include "widgets/badge/badge_tile.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/flat_text_button.h"
#include "widgets/form/save_bar.h"
#include "widgets/rich_text/rich_text_edit.h"
#include "widgets/rich_text/rich_text_editor.h"
#include "widgets/settings/loading/personal_settings_skeleton.h"
#include "widgets/user/user_avatar.h"
#include "widgets/user/user_profile_card.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvo;
namespace t = orvo::personal_texts;

namespace {

const QString kLoad = QStringLiteral("/user/getInfoBySetting");
const QString kSave = QStringLiteral("/user/saveInfo");
const QString kGetInfo = QStringLiteral("/user/getInfo");

Json badge(const char* badgeId, int isEquip) {
    return Json{{"id", std::string("owned-") + badgeId}, {"badgeId", badgeId}, {"isEquip", isEquip},
                {"createTime", "2025-06-01T10:00:00"},   {"title", badgeId},   {"link", ""}};
}

Json profile() {
    return Json{{"userInfo",
                 {{"nickname", "老名字"},
                  {"nicknameCode", "老名字#1001"},
                  {"introduction", ""},
                  {"headPortrait", "avatar/1.png"},
                  {"headPortraitPreview", "/nowhere/avatar.png"},
                  {"background", "banner/1.png"},
                  {"backgroundPreview", "/nowhere/banner.png"}}},
                {"badgeList", Json::array({badge("b-1", 1), badge("b-2", 0), badge("b-3", 0)})}};
}

Json sessionUser(const char* nickname) {
    return Json{{"id", "7"}, {"nickname", nickname}, {"phone", "13800000000"}};
}

// A picker that remembers what it was asked and hands back a scripted picture.
struct PickerRecord {
    QString title;
    ImagePickerOptions options;
    int calls = 0;
};

class PersonalSettingsTest : public test::SettingsFixture {
protected:
    std::unique_ptr<PersonalSettingsPage> open(bool waitForLoad = true) {
        auto page = std::make_unique<PersonalSettingsPage>(window.get());
        page->resize(1000, 760);
        page->show();
        if (waitForLoad) {
            EXPECT_TRUE(test::waitUntil([&] { return !page->isLoading(); }));
        }
        return page;
    }
    static void type(PersonalSettingsPage& page, const QString& text) {
        QLineEdit* edit = page.nicknameField()->lineEdit();
        edit->selectAll();
        edit->insert(text); // as typed: an edit by the user, not setText
    }
    static void pickWith(PersonalSettingsPage& page, PickerRecord& record, Json result) {
        page.setImagePicker([&record, result](QWidget*, ImagePickerDialog::ResultCallback onResult,
                                              QString title, ImagePickerOptions options) -> QCoro::Task<> {
            record.title = title;
            record.options = options;
            ++record.calls;
            onResult(result);
            co_return;
        });
    }
    static void clickOn(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    // Opens the selector's popup, ticks exactly `ticks` and presses the action button, as a user would.
    static void pressBadgeAction(BadgeSelector* s, const QStringList& ticks) {
        if (!s->isPickerOpen())
            clickOn(s->addButton() ? static_cast<QWidget*>(s->addButton()) : s->wornPictures().at(0));
        ASSERT_TRUE(s->isPickerOpen());
        for (const QString& id : QStringList(s->tickedIds()))
            if (!ticks.contains(id))
                clickOn(s->picker()->tile(id));
        for (const QString& id : ticks)
            if (!s->tickedIds().contains(id))
                clickOn(s->picker()->tile(id));
        ASSERT_EQ(s->tickedIds(), ticks);
        s->picker()->actionButton()->click();
    }
    bool saved(PersonalSettingsPage& page) {
        return test::waitUntil([&] { return !page.isSaving(); });
    }
    // The save went through and the session refresh after it has ended.
    bool announced(int times = 1) {
        return test::waitUntil([&] { return ctx.toasts().texts(ToastKind::Success).size() == times; });
    }

    PersonalSettingsTest() { backend.setAnswer(kLoad, test::FakeAnswer::ok(profile())); }
};

TEST_F(PersonalSettingsTest, LoadsBehindTheSkeletonAndFillsFormAndPreview) {
    backend.setAnswer(kLoad, test::FakeAnswer::ok(profile()).after(std::chrono::milliseconds(30)));
    auto page = open(false);
    EXPECT_TRUE(page->isLoading());
    EXPECT_TRUE(page->showsSkeleton());
    ASSERT_TRUE(test::waitUntil([&] { return !page->isLoading(); }));
    EXPECT_FALSE(page->showsSkeleton());
    EXPECT_EQ(page->nicknameField()->text(), QStringLiteral("老名字"));
    EXPECT_EQ(page->avatar()->imageUrl(), "/nowhere/avatar.png");
    EXPECT_EQ(page->banner()->source(), "/nowhere/banner.png");
    EXPECT_EQ(page->badgeSelector()->wornBadgeIds(), QStringList{"b-1"});
    EXPECT_FALSE(page->saveBar()->isVisible());

    // The preview: no user id, the edited name with the old tag, only worn badges, no actions.
    type(*page, QStringLiteral("新名"));
    UserProfileCard* card = page->previewCard();
    ASSERT_TRUE(card->shownUser().has_value());
    EXPECT_EQ(card->shownUser()->nicknameCode, QStringLiteral("新名#1001"));
    EXPECT_EQ(card->shownUser()->id, QString());
    ASSERT_EQ(card->shownBadges().size(), 1u);
    EXPECT_EQ(card->shownBadges()[0].id, "b-1");
    EXPECT_EQ(card->view(), UserProfileCard::View::Card);
    EXPECT_TRUE(page->saveBar()->isVisible());

    // Typed back to the loaded nickname: the bar goes again.
    type(*page, QStringLiteral("老名字"));
    EXPECT_FALSE(page->isDirty());
    EXPECT_FALSE(page->saveBar()->isVisible());
}

TEST_F(PersonalSettingsTest, AFailedLoadStaysOnTheSkeleton) {
    const test::FakeAnswer answers[] = {
        test::FakeAnswer::envelope(500, QStringLiteral("服务器开小差了")),
        test::FakeAnswer::ok(Json{{"badgeList", Json::array()}}), // no "userInfo"
    };
    for (const auto& a : answers) {
        backend.enqueue(kLoad, a);
        auto page = open(false);
        ASSERT_TRUE(test::waitUntil([&] { return backend.count(kLoad) > 0; }));
        ASSERT_TRUE(test::waitUntil([&] { return test::allAnswersHandled(ctx.context()); }));
        EXPECT_TRUE(page->isLoading());
        EXPECT_TRUE(page->showsSkeleton());
        backend.clearLog();
    }
}

TEST_F(PersonalSettingsTest, SaveSendsTheEditsThenRefreshesTheSessionAndSaysSo) {
    auto page = open();
    type(*page, QStringLiteral("新名"));
    PickerRecord avatar;
    pickWith(*page, avatar, Json{{"savePath", "avatar/new.png"}, {"previewPath", "/nowhere/new.png"}});
    page->showAvatarPicker();
    EXPECT_EQ(avatar.title, t::kAvatarPickerTitle);
    EXPECT_DOUBLE_EQ(avatar.options.aspectRatio, 1.0);
    EXPECT_TRUE(avatar.options.withCircleUi);
    EXPECT_EQ(page->previewCard()->shownUser()->headPortrait, "/nowhere/new.png");

    backend.setAnswer(kSave, test::FakeAnswer::ok(sessionUser("新名")));
    backend.setAnswer(kGetInfo, test::FakeAnswer::ok(sessionUser("新名")));
    page->saveBar()->saveButton()->click();
    EXPECT_TRUE(page->isSaving());
    EXPECT_TRUE(page->saveBar()->isSaving());
    ASSERT_TRUE(test::waitUntil([&] { return !ctx.toasts().all().empty(); }));
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{t::kSaved});
    EXPECT_EQ(backend.requestsTo(kSave).at(0).json(), (Json{{"nickname", "新名"},
                                                            {"headPortrait", "avatar/new.png"},
                                                            {"background", "banner/1.png"},
                                                            {"userBadgeIds", {"b-1"}}}));
    EXPECT_EQ(backend.count(kGetInfo), 1);
    EXPECT_EQ(UserService::instance().getCurrentUser()->nickname, QStringLiteral("新名"));
    EXPECT_FALSE(page->isDirty());
    EXPECT_FALSE(page->saveBar()->isVisible());
    EXPECT_EQ(page->state().baseline().avatarPath, "avatar/new.png");
}

TEST_F(PersonalSettingsTest, RequestCarriesBadgesInPutOnOrderAndOmitsThemWhenNoneIsWorn) {
    backend.setAnswer(kSave, test::FakeAnswer::ok(Json::object()));
    backend.setAnswer(kGetInfo, test::FakeAnswer::ok(sessionUser("老名字")));
    const struct {
        const char* name;
        std::vector<QStringList> rounds; // the ticks of each press of the popup's action button
        Json expectedIds;                // null: no key
    } cases[] = {
        {"put on b-3, then b-2", {{"b-3"}, {"b-2"}}, Json::array({"b-1", "b-3", "b-2"})},
        {"all taken off", {{"b-1"}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend.clearLog();
        auto page = open();
        for (const QStringList& ticks : c.rounds)
            pressBadgeAction(page->badgeSelector(), ticks);
        page->badgeSelector()->closePicker();
        ASSERT_TRUE(page->isDirty());
        page->saveForm();
        ASSERT_TRUE(saved(*page));
        const Json body = backend.requestsTo(kSave).at(0).json();
        EXPECT_EQ(body.contains("userBadgeIds"), !c.expectedIds.is_null());
        if (!c.expectedIds.is_null()) {
            EXPECT_EQ(body["userBadgeIds"], c.expectedIds);
            // The preview follows the badge list, not the put-on order.
            QStringList shown;
            for (const UserBadge& b : page->previewCard()->shownBadges())
                shown << b.id;
            EXPECT_EQ(shown, (QStringList{"b-1", "b-2", "b-3"}));
        }
        EXPECT_FALSE(body.contains("introduction"));
        ASSERT_TRUE(announced());
        ctx.toasts().clear();
        EXPECT_FALSE(page->isDirty());
        EXPECT_EQ(page->state().baseline().wornIds.isEmpty(), c.expectedIds.is_null());
    }
}

TEST_F(PersonalSettingsTest, AClearedIntroductionIsStillSent) {
    Json withIntro = profile();
    withIntro["userInfo"]["introduction"] = R"([{"insert":"你好\n"}])";
    backend.setAnswer(kLoad, test::FakeAnswer::ok(withIntro));
    backend.setAnswer(kSave, test::FakeAnswer::ok(Json::object()));
    backend.setAnswer(kGetInfo, test::FakeAnswer::ok(sessionUser("老名字")));
    auto page = open();
    ASSERT_NE(page->introductionEditor(), nullptr);
    EXPECT_FALSE(page->isDirty());
    page->introductionEditor()->textEdit()->clear();
    ASSERT_TRUE(test::waitUntil([&] { return page->isDirty(); })); // taken after the current turn
    page->saveForm();
    ASSERT_TRUE(saved(*page));
    const Json body = backend.requestsTo(kSave).at(0).json();
    ASSERT_TRUE(body.contains("introduction"));
    EXPECT_TRUE(UserProfileCard::isEmptyIntroduction(toQString(body["introduction"])));
    EXPECT_TRUE(announced());
}

TEST_F(PersonalSettingsTest, ResetAfterANewAvatarRestoresFormAndPreview) {
    auto page = open();
    PickerRecord banner;
    pickWith(*page, banner, Json{{"savePath", "banner/new.png"}, {"previewPath", "/nowhere/new-banner.png"}});
    page->showBannerPicker();
    EXPECT_EQ(banner.title, t::kBannerPickerTitle);
    EXPECT_NEAR(banner.options.aspectRatio, 16.0 / 9.0, 1e-9);
    EXPECT_FALSE(banner.options.withCircleUi);
    PickerRecord avatar;
    pickWith(*page, avatar, Json{{"savePath", "avatar/new.png"}, {"previewPath", "/nowhere/new.png"}});
    QTest::mouseClick(page->avatarCover(), Qt::LeftButton, {}, page->avatarCover()->rect().center());
    EXPECT_EQ(avatar.calls, 1);
    EXPECT_EQ(page->avatar()->imageUrl(), "/nowhere/new.png");
    EXPECT_EQ(page->banner()->source(), "/nowhere/new-banner.png");
    EXPECT_TRUE(page->saveBar()->isVisible());

    page->saveBar()->resetButton()->click();
    EXPECT_FALSE(page->isDirty());
    EXPECT_FALSE(page->saveBar()->isVisible());
    EXPECT_EQ(page->avatar()->imageUrl(), "/nowhere/avatar.png");
    EXPECT_EQ(page->banner()->source(), "/nowhere/banner.png");
    EXPECT_EQ(page->previewCard()->shownUser()->headPortrait, "/nowhere/avatar.png");
    EXPECT_EQ(page->state().current().avatarPath, "avatar/1.png");
}

TEST_F(PersonalSettingsTest, ARefusedOrEmptySaveKeepsTheEdits) {
    const struct {
        const char* name;
        test::FakeAnswer answer;
        QStringList errors;
    } cases[] = {
        {"false", test::FakeAnswer::ok(Json(false)), {}},
        {"refused",
         test::FakeAnswer::envelope(500, QStringLiteral("昵称已被占用")),
         {QStringLiteral("昵称已被占用")}},
    };
    auto page = open();
    type(*page, QStringLiteral("新名"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.toasts().clear();
        backend.enqueue(kSave, c.answer);
        page->saveForm();
        ASSERT_TRUE(saved(*page));
        EXPECT_FALSE(page->saveBar()->isSaving());
        EXPECT_TRUE(page->isDirty());
        EXPECT_TRUE(page->saveBar()->isVisible());
        EXPECT_EQ(page->state().baseline().nickname, QStringLiteral("老名字"));
        EXPECT_EQ(page->nicknameField()->text(), QStringLiteral("新名"));
        EXPECT_EQ(ctx.toasts().errors(), c.errors);
        EXPECT_TRUE(ctx.toasts().texts(ToastKind::Success).isEmpty());
    }
    EXPECT_EQ(backend.count(kGetInfo), 0);
}

TEST_F(PersonalSettingsTest, TheSuccessToastWaitsForTheSessionRefresh) {
    backend.setAnswer(kSave, test::FakeAnswer::ok(Json::object()));
    backend.enqueue(kGetInfo, test::FakeAnswer::envelope(500, QStringLiteral("刷新失败")));
    auto page = open();
    type(*page, QStringLiteral("新名"));
    page->saveForm();
    ASSERT_TRUE(test::waitUntil([&] { return !ctx.toasts().errors().isEmpty(); }));
    ASSERT_TRUE(test::waitUntil([&] { return test::allAnswersHandled(ctx.context()); }));
    // The save stands (the bar is gone), but nothing says it was saved.
    EXPECT_FALSE(page->saveBar()->isVisible());
    EXPECT_EQ(page->state().baseline().nickname, QStringLiteral("新名"));
    EXPECT_TRUE(ctx.toasts().texts(ToastKind::Success).isEmpty());
    EXPECT_EQ(UserService::instance().getCurrentUser()->nickname, QStringLiteral("tester"));
}

TEST_F(PersonalSettingsTest, EditsMadeWhileSavingStayUnsaved) {
    backend.setAnswer(kSave, test::FakeAnswer::ok(Json::object()).after(std::chrono::milliseconds(40)));
    backend.setAnswer(kGetInfo, test::FakeAnswer::ok(sessionUser("新名")));
    auto page = open();
    type(*page, QStringLiteral("新名"));
    page->saveForm();
    ASSERT_TRUE(page->isSaving());
    page->saveForm(); // busy: no second request
    type(*page, QStringLiteral("新名2"));
    ASSERT_TRUE(saved(*page));
    EXPECT_EQ(backend.count(kSave), 1);
    EXPECT_EQ(backend.requestsTo(kSave).at(0).json()["nickname"], "新名");
    EXPECT_EQ(page->state().baseline().nickname, QStringLiteral("新名"));
    EXPECT_TRUE(page->isDirty());
    EXPECT_TRUE(page->saveBar()->isVisible());
    EXPECT_EQ(page->nicknameField()->text(), QStringLiteral("新名2"));
    EXPECT_TRUE(announced());
}

TEST_F(PersonalSettingsTest, AnswersAfterThePageClosedChangeNothing) {
    // The load answer arrives after the page is gone.
    backend.setAnswer(kLoad, test::FakeAnswer::ok(profile()).after(std::chrono::milliseconds(30)));
    {
        auto page = open(false);
        ASSERT_TRUE(test::waitUntil([&] { return backend.count(kLoad) == 1; }));
    }
    ASSERT_TRUE(test::waitUntil([&] { return test::allAnswersHandled(ctx.context()); }));

    // The save answer too: no session refresh, no toast.
    backend.setAnswer(kLoad, test::FakeAnswer::ok(profile()));
    backend.setAnswer(kSave, test::FakeAnswer::ok(Json::object()).after(std::chrono::milliseconds(30)));
    backend.setAnswer(kGetInfo, test::FakeAnswer::ok(sessionUser("新名")));
    {
        auto page = open();
        type(*page, QStringLiteral("新名"));
        page->saveForm();
        ASSERT_TRUE(test::waitUntil([&] { return backend.count(kSave) == 1; }));
    }
    ASSERT_TRUE(test::waitUntil([&] { return test::allAnswersHandled(ctx.context()); }));
    EXPECT_EQ(backend.count(kGetInfo), 0);
    EXPECT_TRUE(ctx.toasts().all().empty());
}

TEST(PersonalSettingsSkeletonTest, BlocksSitInTheSevenToThreeColumns) {
    test::TestContext ctx;
    PersonalSettingsSkeleton skeleton;
    skeleton.resize(1400, 700);
    const QList<QRect> blocks = skeleton.blocks();
    ASSERT_EQ(blocks.size(), 2 + PersonalSettingsSkeleton::kFieldCount + 1);
    const QRect title = blocks[0];
    EXPECT_EQ(title.size(), QSize(120, 32));
    const int formWidth = blocks[1].width();
    for (int i = 1; i <= PersonalSettingsSkeleton::kFieldCount; ++i) {
        EXPECT_EQ(blocks[i].height(), 48);
        EXPECT_EQ(blocks[i].width(), formWidth);
        EXPECT_GT(blocks[i].top(), blocks[i - 1].bottom());
    }
    const QRect heading = blocks[6];
    const QRect card = blocks[7];
    EXPECT_EQ(heading.size(), QSize(60, 24));
    EXPECT_GT(heading.left(), blocks[1].right());
    EXPECT_EQ(card.width(), 350); // the preview column is wider: the card stops at 350
    EXPECT_GE(card.height(), 220);
    EXPECT_EQ(formWidth, (1400 - 48 - 24) * 7 / 10);
    EXPECT_NEAR(double(formWidth) / (skeleton.width() - 48 - 24 - formWidth), 7.0 / 3.0, 0.02);
    // Narrow: the card follows the column.
    skeleton.resize(600, 500);
    EXPECT_LT(skeleton.blocks()[7].width(), 350);
}

} // namespace
