#include "models/cloud_server/terminal_buffer.h"
#include "pages/cloud_server/server_console_page.h"
#include "pages/cloud_server/server_dashboard_page.h"
#include "pages/cloud_server/server_manage/console_card.h"
#include "pages/cloud_server/server_manage/texts.h"
#include "server_store_fixture.h"
#include "utils/highlight_pieces.h"
#include "widgets/cloud_server/command_filter.h"
#include "widgets/cloud_server/command_input.h"
#include "widgets/cloud_server/command_shortcut_button.h"
#include "widgets/cloud_server/command_shortcut_panel.h"
#include "widgets/cloud_server/command_tree_view.h"
#include "widgets/cloud_server/hover_button.h"
#include "widgets/cloud_server/texts.h"
#include "widgets/popup/popup_overlay_controller.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace orvo::test {
namespace {

namespace wt = cloud_server_widget_texts;
namespace mt = server_manage_texts;

const QString kTree = QStringLiteral("/cloudServerCommandGroup/getCommandTree/s1");

CloudServerCommandGroup group(const char* name,
                              std::initializer_list<std::pair<const char*, const char*>> commands) {
    CloudServerCommandGroup g{QString::fromUtf8(name), {}};
    for (const auto& [command, introduce] : commands)
        g.cloudServerCommands.append({QString::fromUtf8(command), QString::fromUtf8(introduce)});
    return g;
}

Json treeJson(const QList<CloudServerCommandGroup>& groups) {
    Json list = Json::array();
    for (const CloudServerCommandGroup& g : groups)
        list.push_back(g.toJson());
    return list;
}

QList<CloudServerCommandGroup> demoTree() {
    return {group("常用", {{"help", "查看帮助"}, {"list", "在线玩家"}}),
            group("玩家", {{"op Steve", "设为管理员"}, {"kick Steve", "踢出玩家"}}), group("插件", {})};
}

TEST(CommandHighlightTest, PiecesKeepTheTextsCaseAndNeverOverlap) {
    struct Case {
        const char* text;
        const char* query;
        QList<HighlightPiece> pieces;
    } cases[] = {
        {"aaaa", "aa", {{"aa", true}, {"aa", true}}},
        {"Say Hello", "HEL", {{"Say ", false}, {"Hel", true}, {"lo", false}}},
        {"list", "", {{"list", false}}},
        {"list", "xyz", {{"list", false}}},
        {"aaa", "aa", {{"aa", true}, {"a", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + std::string(" / ") + c.query);
        EXPECT_EQ(highlightPieces(QString::fromUtf8(c.text), QString::fromUtf8(c.query)), c.pieces);
    }
}

TEST(CommandFilterTest, MatchesCommandOrDescriptionAndDropsEmptiedGroups) {
    const QList<CloudServerCommandGroup> groups = demoTree();
    struct Case {
        const char* query;
        QStringList groupNames;
        int commands;
    } cases[] = {
        {"", {"常用", "玩家", "插件"}, 4},
        {"steve", {"玩家"}, 2},
        {"在线", {"常用"}, 1},
        {"l", {"常用"}, 2}, // "help" and "list"
        {"zzz", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const auto filtered = filteredCommandGroups(groups, QString::fromUtf8(c.query));
        QStringList names;
        int commands = 0;
        for (const auto& g : filtered) {
            names << g.name;
            commands += int(g.cloudServerCommands.size());
        }
        EXPECT_EQ(names, c.groupNames);
        EXPECT_EQ(commands, c.commands);
        EXPECT_EQ(hasAnyCommands(filtered), c.commands > 0);
    }
}

class ConsolePageTest : public ServerStoreFixture {
protected:
    ServerConsolePage* openConsole(const QString& id = QStringLiteral("s1")) {
        auto* page = new ServerConsolePage(id);
        window->layout()->addWidget(page);
        window->show();
        QApplication::setActiveWindow(window.get());
        settle();
        return page;
    }

    CommandShortcutPanel* openShortcuts(CommandInput* input) {
        input->shortcutButton()->controller()->showOverlay();
        settle();
        return window->findChild<CommandShortcutPanel*>();
    }

    QStringList sentCommands(const QString& id = QStringLiteral("s1")) const {
        QStringList out;
        for (const QString& frame : daemon.receivedBy(id)) {
            const Json j = parseJson(frame);
            if (readString(j, "event") == u"send command")
                out << QString::fromStdString(j.at("args").at(0).get<std::string>());
        }
        return out;
    }
};

TEST_F(ConsolePageTest, SendsExactlyAsTypedAndEmptiesOnlyWhatWasSent) {
    connectServers(serverList({"s1"}));
    ServerConsolePage* page = openConsole();
    ASSERT_TRUE(page->showsServer());
    CommandInput* input = page->commandInput();
    ASSERT_NE(input, nullptr);
    ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == input->field(); }))
        << "the field takes focus after its first frame";

    input->field()->setText(QString());
    input->sendCommand();
    EXPECT_EQ(QApplication::focusWidget(), input->field());

    for (const char* typed : {"   ", " say hi ", "help"}) {
        SCOPED_TRACE(typed);
        input->field()->setText(QString::fromUtf8(typed));
        input->sendCommand();
        EXPECT_TRUE(input->field()->text().isEmpty());
    }
    ASSERT_TRUE(waitUntil([&] { return sentCommands().size() == 3; }));
    EXPECT_EQ(sentCommands(), QStringList({"   ", " say hi ", "help"}));
    EXPECT_TRUE(ctx.toasts().texts(ToastKind::Warning).isEmpty());
}

TEST_F(ConsolePageTest, NotYetAuthenticatedKeepsTheTextAndWarns) {
    setServers(serverList({"s1"}));
    ServerConsolePage* page = openConsole();
    CommandInput* input = page->commandInput();
    ASSERT_NE(input, nullptr);
    input->field()->setText(QStringLiteral("list"));
    input->sendCommand();
    EXPECT_EQ(input->field()->text(), QStringLiteral("list"));
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Warning), QStringList{wt::kCommandNotSent});
}

TEST_F(ConsolePageTest, UnknownServerShowsOnlyTheTitleAndTheNotice) {
    setServers(serverList({"s1"}));
    ServerConsolePage* page = openConsole(QStringLiteral("gone"));
    EXPECT_FALSE(page->showsServer());
    EXPECT_EQ(page->commandInput(), nullptr);
}

TEST_F(ConsolePageTest, ClearingHereEmptiesTheDashboardsCardAndTheTutorialOpensItsPage) {
    auto records = setServers(serverList({"s1"}));
    records[0]->addConsoleMessage(QStringLiteral("hello world"));
    auto* dashboard = new ServerDashboardPage(QStringLiteral("s1"));
    window->layout()->addWidget(dashboard);
    ServerConsolePage* page = openConsole();
    EXPECT_EQ(dashboard->consoleCard()->buffer(), records[0]->terminal());
    const auto text = [&] {
        QString all;
        for (int i = 0; i < records[0]->terminal()->lineCount(); ++i)
            all += records[0]->terminal()->line(i).text();
        return all;
    };
    ASSERT_TRUE(text().contains(QStringLiteral("hello world")));
    page->clearButton()->click();
    EXPECT_FALSE(text().contains(QStringLiteral("hello world")));
    EXPECT_EQ(dashboard->consoleCard()->buffer(), records[0]->terminal());

    page->tutorialButton()->click();
    ASSERT_EQ(ctx.links().opened.size(), 1);
    EXPECT_EQ(ctx.links().opened[0].toString(),
              AppContext::current().config().docsUrl + QStringLiteral("/post/146"));
}

TEST_F(ConsolePageTest, ThePanelAsksForTheTreeAtEveryOpeningAndFilters) {
    setServers(serverList({"s1"}));
    backend.setAnswer(kTree, FakeAnswer::ok(treeJson(demoTree())));
    CommandInput* input = openConsole()->commandInput();
    CommandShortcutPanel* panel = openShortcuts(input);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !panel->isLoading(); }));
    EXPECT_EQ(panel->groups().size(), 3);
    // Without a query the empty group shows its name: 3 names and 4 commands.
    EXPECT_EQ(panel->treeView()->rows().size(), 7);

    panel->searchField()->setText(QStringLiteral("STEVE"));
    EXPECT_EQ(panel->query(), QStringLiteral("steve"));
    EXPECT_FALSE(panel->clearButton()->isHidden());
    EXPECT_EQ(panel->treeView()->rows().size(), 2) << "no group names while searching";
    panel->searchField()->setText(QStringLiteral("zzz"));
    EXPECT_EQ(panel->messageText(), wt::kNoMatchingCommands);
    panel->searchField()->clear();
    EXPECT_EQ(panel->treeView()->rows().size(), 7) << "the dropped groups come back";

    input->shortcutButton()->controller()->hideOverlay();
    settle();
    panel = openShortcuts(input);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->query().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return backend.count(kTree) == 2; }));
}

TEST_F(ConsolePageTest, EmptyTreeAndFailedTreeShowTheirTexts) {
    setServers(serverList({"s1"}));
    CommandInput* input = openConsole()->commandInput();
    struct Case {
        FakeAnswer answer;
        QString text;
    } cases[] = {
        {FakeAnswer::ok(treeJson({group("插件", {})})), wt::kNoCommands},
        {FakeAnswer::ok(Json::array()), wt::kNoCommands},
        {FakeAnswer::ok(Json::array({Json{{"name", "x"}}})), wt::kCommandsLoadFailed},
        {FakeAnswer::envelope(500, QStringLiteral("服务器错误")), wt::kCommandsLoadFailed},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        backend.setAnswer(kTree, c.answer);
        QPointer<CommandShortcutPanel> panel = openShortcuts(input);
        ASSERT_TRUE(panel);
        ASSERT_TRUE(waitUntil([&] { return !panel->isLoading(); }));
        EXPECT_EQ(panel->messageText(), c.text);
        input->shortcutButton()->controller()->hideOverlay();
        ASSERT_TRUE(waitUntil([&] { return panel.isNull(); }));
    }
}

TEST_F(ConsolePageTest, PickingReplacesTheTextWithoutSendingAndALateTreeIsDropped) {
    connectServers(serverList({"s1"}));
    backend.setAnswer(kTree, FakeAnswer::ok(treeJson(demoTree())).heldBack());
    CommandInput* input = openConsole()->commandInput();
    QPointer<CommandShortcutPanel> panel = openShortcuts(input);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    input->shortcutButton()->controller()->hideOverlay();
    ASSERT_TRUE(waitUntil([&] { return panel.isNull(); }));
    backend.releaseHeld();
    settle();

    backend.setAnswer(kTree, FakeAnswer::ok(treeJson(demoTree())));
    input->field()->setText(QStringLiteral("something typed"));
    panel = openShortcuts(input);
    ASSERT_TRUE(waitUntil([&] { return panel && !panel->isLoading(); }));
    CommandTreeView* tree = panel->treeView();
    const QRect row = tree->rowRect(2); // "list" under the first group's name
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(input->field()->text(), QStringLiteral("list"));
    ASSERT_TRUE(waitUntil([&] { return panel.isNull(); })) << "picking closes the popup";
    settle();
    EXPECT_TRUE(sentCommands().isEmpty());
}

} // namespace
} // namespace orvo::test
