#include "account/settings_fixture.h"
#include "pages/settings/texts.h"
#include "pages/settings/update_log/update_log_page.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/form/app_button.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace orvo;
namespace t = orvo::settings_page_texts;

namespace {

const QString kRecords = QStringLiteral("/sysVersion/getVersionRecord");
const QString kCheck = QStringLiteral("/sysVersion/checkUpdate");

Json record(const char* version, const char* time) {
    return Json{{"id", version}, {"appVersion", version}, {"content", "<p>修复</p>"}, {"createTime", time}};
}

class UpdateLogTest : public test::SettingsFixture {
protected:
    std::unique_ptr<UpdateLogPageContent> open() {
        auto page = std::make_unique<UpdateLogPageContent>(window.get());
        page->setRestarter([this] {
            ++restarts;
            return true;
        });
        page->show();
        EXPECT_TRUE(test::waitUntil([&] { return !page->isLoading(); }));
        return page;
    }
    int restarts = 0;
};

TEST_F(UpdateLogTest, ListsRecordsWithHeadingsAndDividersOrShowsNone) {
    const struct {
        const char* name;
        Json body;
        int count;
        int dividers;
    } cases[] = {
        {"three records",
         Json::array({record("1.2.0", "2024-03-05T10:00:00"), record("1.1.0", "2024-02-01T10:00:00"),
                      record("1.0.0", "2024-01-01T10:00:00")}),
         3, 2},
        {"not a list", Json{{"list", Json::array()}}, 0, 0},
        {"one record without createTime",
         Json::array({record("1.2.0", "2024-03-05T10:00:00"),
                      Json{{"id", "x"}, {"appVersion", "1"}, {"content", ""}}}),
         0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend.enqueue(kRecords, test::FakeAnswer::ok(c.body));
        auto page = open();
        EXPECT_EQ(int(page->records().size()), c.count);
        EXPECT_EQ(page->dividerCount(), c.dividers);
        EXPECT_EQ(page->emptyText(), c.count == 0 ? t::kNoRecords : QString());
    }
    backend.enqueue(kRecords, test::FakeAnswer::ok(Json::array({record("1.2.0", "2024-03-05T10:00:00")})));
    EXPECT_EQ(open()->headings(), QStringList{QStringLiteral("V1.2.0 更新记录 (2024-03-05)")});
}

TEST_F(UpdateLogTest, ASecondPressWhileCheckingDoesNothing) {
    backend.enqueue(kRecords, test::FakeAnswer::ok(Json::array()));
    auto page = open();
    backend.enqueue(kCheck,
                    test::FakeAnswer::ok(Json{{"isUpdate", false}}).after(std::chrono::milliseconds(100)));
    page->checkButton()->click();
    EXPECT_TRUE(page->isChecking());
    EXPECT_TRUE(page->checkButton()->isLoading());
    page->checkButton()->click();
    page->checkUpdate();
    ASSERT_TRUE(test::waitUntil([&] { return !page->isChecking(); }));
    EXPECT_EQ(backend.count(kCheck), 1);
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{t::kUpToDate});
}

TEST_F(UpdateLogTest, ANewVersionAsksAndRestartsOnConfirm) {
    backend.enqueue(kRecords, test::FakeAnswer::ok(Json::array()));
    auto page = open();
    backend.enqueue(kCheck, test::FakeAnswer::ok(Json{{"isUpdate", true}, {"content", ""}}));
    page->checkUpdate();
    ASSERT_TRUE(test::waitUntil([&] { return !page->isChecking(); }));
    auto* dialog = topCard<ConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("title"))->text(), t::kNewVersion);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("content"))->text(), t::kNewVersionDefault);
    EXPECT_EQ(restarts, 0);
    dialog->confirm();
    ASSERT_TRUE(test::waitUntil([&] { return restarts == 1; }));

    // A failed check: the button is usable again, nothing shown.
    backend.enqueue(kCheck, test::FakeAnswer::raw(500, "text/plain", "down"));
    ctx.toasts().clear();
    page->checkUpdate();
    ASSERT_TRUE(test::waitUntil([&] { return !page->isChecking(); }));
    EXPECT_FALSE(page->checkButton()->isLoading());
}

} // namespace
