// The tree of invitation targets: servers from the provider, their groups fetched on selection.
#include "channel_page_fixture.h"
#include "support/run_task.h"
#include "widgets/channel/channel_texts.h"
#include "widgets/channel/server_tree_view.h"
#include "widgets/form/app_button.h"

#include <QLabel>

using namespace orvo;
using namespace orvo::test;

namespace {

class ServerTreeViewTest : public ChannelUiTest {
protected:
    std::unique_ptr<ServerTreeView> open() {
        auto view = std::make_unique<ServerTreeView>([this](const ChannelSon& s) { pressed << s.id; },
                                                     invited, inviting);
        view->resize(500, 400);
        view->show();
        return view;
    }
    void serveTree(const Channel& c) {
        Json groups = Json::array();
        for (const ChannelGroup& g : *c.channelGroups)
            groups.push_back(g.toJson());
        backend.setAnswer("/channelSonGroup/getGroupTree/" + c.id, FakeAnswer::ok(groups));
    }
    static AppButton* button(ServerTreeView& view, const QString& sonId) {
        return view.groupPane()->findChild<AppButton*>("invite:" + sonId);
    }

    QSet<QString> invited;
    QSet<QString> inviting;
    QStringList pressed;
};

} // namespace

TEST_F(ServerTreeViewTest, ButtonsFollowTheCallersSets) {
    const Channel c = demoChannel("c1");
    channels->setChannels({c});
    serveTree(c);
    auto view = open();
    ASSERT_TRUE(waitUntil([&] { return !view->isLoading() && view->groups().size() == 2; }));
    EXPECT_TRUE(view->isExpanded("g1") && view->isExpanded("g2"));

    invited = {"s1"};
    inviting = {"s1", "s2"};
    view->refresh();
    struct Case {
        const char* son;
        QString text;
        bool enabled, busy;
    } cases[] = {{"s1", channel_texts::kTreeInvited, false, true},
                 {"s2", channel_texts::kTreeInvite, false, true},
                 {"s3", channel_texts::kTreeInvite, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.son);
        AppButton* b = button(*view, c.son);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->text(), c.text);
        EXPECT_EQ(b->isEnabled(), c.enabled);
        EXPECT_EQ(b->isLoading(), c.busy);
    }
    button(*view, "s3")->click();
    EXPECT_EQ(pressed, QStringList{"s3"});

    // Every sub-channel row is laid out under its group's header, one below the other.
    QWidget* pane = view->groupPane();
    const auto top = [&](const char* son) { return button(*view, son)->mapTo(pane, QPoint()).y(); };
    EXPECT_TRUE(button(*view, "s1")->isVisibleTo(view.get()));
    EXPECT_LT(top("s1"), top("s2"));
    EXPECT_LT(top("s2"), top("s3"));
}

TEST_F(ServerTreeViewTest, SelectionRefetchesAndForgetsCollapsedGroups) {
    const Channel a = demoChannel("c1"), b = demoChannel("c2");
    channels->setChannels({a, b});
    serveTree(a);
    serveTree(b);
    auto view = open();
    ASSERT_TRUE(waitUntil([&] { return !view->isLoading() && !view->groups().isEmpty(); }));
    view->toggleGroup("g1");
    EXPECT_FALSE(view->isExpanded("g1"));
    view->selectServer(0); // the selected one: nothing
    EXPECT_EQ(backend.count("/channelSonGroup/getGroupTree/c1"), 1);
    view->selectServer(1);
    ASSERT_TRUE(waitUntil(
        [&] { return backend.count("/channelSonGroup/getGroupTree/c2") == 1 && !view->isLoading(); }));
    view->selectServer(0);
    ASSERT_TRUE(waitUntil(
        [&] { return backend.count("/channelSonGroup/getGroupTree/c1") == 2 && !view->isLoading(); }));
    EXPECT_TRUE(view->isExpanded("g1"));
}

TEST_F(ServerTreeViewTest, NoServerFetchesNothingAndAFailedFetchIsRetriedOnTheSameServer) {
    auto empty = open();
    QApplication::processEvents();
    EXPECT_TRUE(empty->serverItems().isEmpty());
    EXPECT_TRUE(empty->groups().isEmpty());
    EXPECT_FALSE(empty->isLoading());
    EXPECT_EQ(backend.requests().size(), 0u);
    empty.reset();

    const Channel c = demoChannel("c1");
    channels->setChannels({c});
    backend.enqueue("/channelSonGroup/getGroupTree/c1", FakeAnswer::envelope(500, "服务繁忙"));
    serveTree(c);
    auto view = open();
    ASSERT_TRUE(waitUntil([&] { return view->hasFailed(); }));
    EXPECT_FALSE(view->isLoading());
    EXPECT_TRUE(view->findChild<QLabel*>("treeError")->isVisibleTo(view.get()));
    view->selectServer(0);
    ASSERT_TRUE(waitUntil([&] { return !view->isLoading() && view->groups().size() == 2; }));
    EXPECT_FALSE(view->hasFailed());
}
