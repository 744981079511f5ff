// The ports page: loading, the copy chips, saving notes once per edit and making a port the default.
#include "cloud_server/server_store_fixture.h"
#include "pages/cloud_server/server_manage/port_list_skeleton.h"
#include "pages/cloud_server/server_manage/server_port_page.h"
#include "widgets/cloud_server/copy_chip.h"
#include "widgets/cloud_server/list_error_view.h"
#include "widgets/form/app_button.h"
#include "widgets/placeholder_animation.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

using namespace orvo;
using namespace orvo::test;

namespace {

const QString kPorts = QStringLiteral("/servers/getNetWorks/s1");
const QString kNote = QStringLiteral("/servers/netWorks/setNote");
const QString kPrimary = QStringLiteral("/servers/netWorks/primary");

Json ports(qint64 defaultId = 1) {
    return Json::array({
        Json{{"id", 1},
             {"ipAlias", "s1.demo.local"},
             {"port", 25565},
             {"notes", "主端口"},
             {"isDefault", defaultId == 1}},
        Json{{"id", 2},
             {"ipAlias", "s1.demo.local"},
             {"port", 25566},
             {"notes", nullptr},
             {"isDefault", defaultId == 2}},
        Json{{"id", 3}, {"ipAlias", "s1-b.demo.local"}, {"port", 8080}, {"isDefault", defaultId == 3}},
    });
}

class ServerPortPageTest : public ServerStoreFixture {
protected:
    ServerPortPage& showPage(const QString& id = QStringLiteral("s1")) {
        page = new ServerPortPage(id, window.get());
        window->layout()->addWidget(page);
        window->show();
        return *page;
    }

    void waitLoaded() {
        ASSERT_TRUE(waitUntil([&] { return !page->ports().isLoading(); }));
    }

    // Focuses the field, types `text` over it and leaves it by Enter or by focusing elsewhere.
    void edit(QLineEdit* field, const QString& text, bool byEnter) {
        field->setFocus();
        QCoreApplication::processEvents();
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            field->insert(text); // typed (QTest types ASCII only)
        if (byEnter) {
            QTest::keyClick(field, Qt::Key_Return);
        } else {
            window->setFocus();
        }
        QCoreApplication::processEvents();
    }

    ServerPortPage* page = nullptr;
};

} // namespace

TEST_F(ServerPortPageTest, TheSkeletonThenTheCardsInAnswerOrder) {
    backend.setAnswer(kPorts, FakeAnswer::ok(ports()).heldBack());
    showPage();
    auto* skeleton = qobject_cast<PortListSkeleton*>(page->contentView());
    ASSERT_TRUE(skeleton);
    EXPECT_EQ(skeleton->animation()->shimmerBase(), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(skeleton->animation()->shimmerHighlight(), QColor(0xF5, 0xF5, 0xF5));
    ASSERT_TRUE(waitUntil([&] { return backend.count(kPorts) == 1; }));
    backend.releaseHeld();
    waitLoaded();
    EXPECT_EQ(page->ports().items().size(), 3);
    EXPECT_EQ(page->defaultButton(1), nullptr); // the default shows its check
    ASSERT_TRUE(page->defaultButton(2));
    EXPECT_EQ(page->noteField(1)->text(), "主端口");
    EXPECT_EQ(page->noteField(2)->text(), "");
    EXPECT_EQ(page->noteField(2)->placeholderText(), "点击添加备注");
}

TEST_F(ServerPortPageTest, AnEmptyListShowsNothingAndAFailureTheErrorViewWithRetry) {
    backend.enqueue(kPorts, FakeAnswer::envelope(500, QStringLiteral("端口服务不可用")));
    backend.setAnswer(kPorts, FakeAnswer::ok(Json::array()));
    showPage();
    waitLoaded();
    auto* error = qobject_cast<ListErrorView*>(page->contentView());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errorText(), "端口服务不可用");
    error->retryButton()->click();
    waitLoaded();
    auto* list = qobject_cast<QScrollArea*>(page->contentView());
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->widget()->findChildren<QLabel*>().isEmpty()); // no empty-state text
}

TEST_F(ServerPortPageTest, AnEmptyServerIdSendsNothingAndShowsTheErrorView) {
    showPage(QString());
    waitLoaded();
    EXPECT_TRUE(qobject_cast<ListErrorView*>(page->contentView()));
    EXPECT_TRUE(backend.requests().empty());
}

TEST_F(ServerPortPageTest, EachCopyChipCopiesItsValueAlone) {
    backend.setAnswer(kPorts, FakeAnswer::ok(ports()));
    showPage();
    waitLoaded();
    const QList<CopyChip*> chips = page->copyChips(3);
    ASSERT_EQ(chips.size(), 2);
    chips[1]->copy();
    EXPECT_EQ(clipboard->text(), "8080");
    chips[0]->copy();
    EXPECT_EQ(clipboard->text(), "s1-b.demo.local");
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success),
              (QStringList{"已复制: 8080", "已复制: s1-b.demo.local"}));
}

TEST_F(ServerPortPageTest, OneEditSendsOneSaveAndAnUntouchedFieldNone) {
    backend.setAnswer(kPorts, FakeAnswer::ok(ports()));
    backend.setAnswer(kNote, FakeAnswer::okWithoutBody());
    showPage();
    waitLoaded();
    QLineEdit* field = page->noteField(2);
    ASSERT_TRUE(field);

    edit(field, QString(), false); // untouched: empty stays empty
    field->setFocus();
    field->insert(QStringLiteral("x"));
    QTest::keyClick(field, Qt::Key_Backspace); // typed and deleted back
    window->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(backend.count(kNote), 0);

    edit(field, QStringLiteral(" 备用 "), true); // Enter saves, and the focus leaves too
    ASSERT_TRUE(waitUntil([&] { return page->savedNote(2) == QStringLiteral(" 备用 "); }));
    EXPECT_EQ(backend.count(kNote), 1);
    EXPECT_EQ(backend.last().json(), (Json{{"serverId", "s1"}, {"networkId", 2}, {"notes", " 备用 "}}));
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{"备注已更新"});

    field->setFocus();
    window->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(backend.count(kNote), 1);
}

TEST_F(ServerPortPageTest, AFailedSavePutsTheSavedNoteBack) {
    backend.setAnswer(kPorts, FakeAnswer::ok(ports()));
    backend.setAnswer(kNote, FakeAnswer::envelope(500, QStringLiteral("备注太长")));
    showPage();
    waitLoaded();
    QLineEdit* field = page->noteField(1);
    edit(field, QStringLiteral("新备注"), true);
    ASSERT_TRUE(
        waitUntil([&] { return ctx.toasts().errors().contains(QStringLiteral("更新备注失败: 备注太长")); }));
    EXPECT_EQ(field->text(), "主端口");
    EXPECT_EQ(page->savedNote(1), "主端口");
}

TEST_F(ServerPortPageTest, MakingAPortTheDefaultBusiesOnlyItAndReloads) {
    backend.setAnswer(kPorts, FakeAnswer::ok(ports()));
    backend.enqueue(kPrimary, FakeAnswer::okWithoutBody().heldBack());
    showPage();
    waitLoaded();
    page->defaultButton(3)->click();
    EXPECT_EQ(page->settingDefaultId(), 3);
    EXPECT_TRUE(page->defaultButton(3)->isLoading());
    EXPECT_FALSE(page->defaultButton(2)->isLoading());
    EXPECT_TRUE(page->defaultButton(2)->isActive());
    ASSERT_TRUE(waitUntil([&] { return backend.count(kPrimary) == 1; }));
    EXPECT_EQ(backend.last().json(), (Json{{"serverId", "s1"}, {"networkId", 3}}));

    backend.setAnswer(kPorts, FakeAnswer::ok(ports(3)));
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return backend.count(kPorts) == 2 && !page->ports().isLoading(); }));
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{"已将\"s1-b.demo.local:8080\"设为默认"});
    EXPECT_EQ(page->defaultButton(3), nullptr);
    ASSERT_TRUE(page->defaultButton(1));
    EXPECT_FALSE(page->settingDefaultId());

    backend.setAnswer(kPrimary, FakeAnswer::envelope(500, QStringLiteral("稍后再试")));
    page->defaultButton(1)->click();
    ASSERT_TRUE(waitUntil(
        [&] { return ctx.toasts().errors().contains(QStringLiteral("设置默认端口失败: 稍后再试")); }));
    EXPECT_FALSE(page->settingDefaultId());
    EXPECT_FALSE(page->defaultButton(1)->isLoading());
    EXPECT_EQ(backend.count(kPorts), 2); // no reload after a failure
}
