// The server list and its cards over the store: views, entering, power buttons, figures, copy.
#include "cloud_server/server_store_fixture.h"
#include "pages/cloud_server/server_list/no_server_placeholder.h"
#include "pages/cloud_server/server_list/server_card.h"
#include "pages/cloud_server/server_list/server_list.h"
#include "pages/cloud_server/server_list/server_list_skeleton.h"
#include "pages/cloud_server/server_list/texts.h"
#include "widgets/card_grid_view.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/form/app_button.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/placeholder_animation.h"
#include "widgets/popup/popup_overlay.h"

#include <QMouseEvent>

using namespace orvo;
using namespace orvo::test;

namespace t = server_list_texts;

namespace {

class ServerListTest : public ServerStoreFixture {
protected:
    // The list shown, its own first fetch answered with `servers`.
    ServerList& showList(const Json& servers = Json::array()) {
        answerList(servers);
        showUnanswered();
        EXPECT_TRUE(waitUntil([&] { return backend.count(kList) == 1 && !store->isLoading(); }));
        settle();
        return *list;
    }
    void showUnanswered() {
        list = new ServerList(window.get());
        window->layout()->addWidget(list);
        window->show();
    }

    CardButton button(int card, int id) const {
        for (const CardButton& b : list->grid()->buttonsOf(card))
            if (b.id == id)
                return b;
        return {};
    }

    ServerList* list = nullptr;
};

CloudServer record(std::optional<QString> running, bool authenticated, const char* state = "normal",
                   std::optional<QString> status = std::nullopt) {
    CloudServer s = CloudServer::fromJson(serverJson({"s1", state}));
    if (running)
        s.setRunningStatus(running);
    if (status)
        s.setStatus(*status);
    s.isAuthenticated = authenticated;
    return s;
}

} // namespace

TEST_F(ServerListTest, TheFirstMatchingViewIsShown) {
    struct Case {
        const char* name;
        bool loading;
        const char* error;
        bool servers;
        ServerList::View view;
    };
    const Case cases[] = {
        {"loading wins over all", true, "坏了", true, ServerList::View::Skeleton},
        {"an error hides the kept servers", false, "坏了", true, ServerList::View::Error},
        {"no server", false, "", false, ServerList::View::Empty},
        {"servers", false, "", true, ServerList::View::Cards},
    };
    showList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->resetServers();
        if (c.servers)
            setServers(serverList({"s1", "s2"}));
        store->setErrorMessage(QString::fromUtf8(c.error));
        store->setLoading(c.loading);
        settle();
        EXPECT_EQ(list->view(), c.view);
    }
}

TEST_F(ServerListTest, TheFirstFrameFetchesAndAFailureShowsTheErrorViewNotTheEmptyPanel) {
    backend.setAnswer(kList, FakeAnswer::envelope(500, QStringLiteral("服务器繁忙")));
    showUnanswered();
    EXPECT_EQ(list->view(), ServerList::View::Skeleton);
    ASSERT_TRUE(waitUntil([&] { return backend.count(kList) == 1 && !store->isLoading(); }));
    settle();
    EXPECT_EQ(list->view(), ServerList::View::Error);

    answerList(Json::array());
    list->retryButton()->click();
    ASSERT_TRUE(waitUntil([&] { return backend.count(kList) == 2 && !store->isLoading(); }));
    settle();
    EXPECT_EQ(list->view(), ServerList::View::Empty);
}

TEST_F(ServerListTest, TheSkeletonShimmersBetweenTheFixedGreysInEveryTheme) {
    ServerListSkeleton skeleton;
    EXPECT_EQ(skeleton.animation().shimmerBase(), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(skeleton.animation().shimmerHighlight(), QColor(0xF5, 0xF5, 0xF5));
}

TEST_F(ServerListTest, AClickOnACardEntersItsServerWhenItsStateAllows) {
    struct Case {
        const char* name;
        std::optional<QString> running;
        std::optional<QString> status;
        const char* state;
        const char* location; // nullptr: no navigation
    };
    const Case cases[] = {
        {"not connected yet", std::nullopt, std::nullopt, "normal", nullptr},
        {"connecting", QStringLiteral("connecting"), std::nullopt, "normal", nullptr},
        {"running", QStringLiteral("running"), std::nullopt, "normal", "/cloud-server/manage/s1"},
        {"failed to connect", QStringLiteral("error"), std::nullopt, "normal", "/cloud-server/manage/s1"},
        {"installing, no running state", std::nullopt, QStringLiteral("installing"), "normal",
         "/cloud-server/manage/s1"},
        {"expired", std::nullopt, QStringLiteral("suspended"), "expire", "/cloud-server/manage/s1/renewal"},
    };
    showList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigator->locations.clear();
        store->resetServers();
        const auto records = setServers(Json::array({serverJson({"s1", c.state})}));
        records[0]->setRunningStatus(c.running);
        if (c.status)
            records[0]->setStatus(*c.status);
        settle();
        ASSERT_EQ(list->view(), ServerList::View::Cards);
        list->grid()->clickAt(list->grid()->cardRect(0).topLeft() + QPoint(200, 100));
        if (c.location)
            EXPECT_EQ(navigator->locations, QStringList{QString::fromUtf8(c.location)});
        else
            EXPECT_TRUE(navigator->locations.isEmpty());
    }
}

TEST(ServerCardButtons, APowerButtonIsEnabledWhenItsCommandWouldBeSent) {
    using C = ServerCard;
    struct Case {
        std::optional<QString> running;
        bool authenticated;
        bool start, restart, stop; // stop means force stop while "stopping"
    };
    const Case cases[] = {
        {std::nullopt, false, false, false, false},
        {QStringLiteral("connecting"), false, false, false, false},
        {QStringLiteral("offline"), true, true, false, false},
        {QStringLiteral("offline"), false, false, false, false},
        {QStringLiteral("running"), true, false, true, true},
        {QStringLiteral("running"), false, false, false, false},
        {QStringLiteral("starting"), true, false, false, true},
        {QStringLiteral("stopping"), true, false, false, true},
        {QStringLiteral("stopping"), false, false, false, true}, // force stop follows the state alone
        {QStringLiteral("error"), false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.running ? *c.running : QStringLiteral("none")).toStdString() +
                     (c.authenticated ? " authenticated" : ""));
        const CloudServer s = record(c.running, c.authenticated);
        const bool stopping = c.running == QStringLiteral("stopping");
        QHash<int, CardButton> byId;
        for (const CardButton& b : C::buttons(s, QRect(0, 0, 800, 120)))
            byId.insert(b.id, b);
        EXPECT_EQ(byId.value(C::Start).enabled, c.start);
        EXPECT_EQ(byId.value(C::Restart).enabled, c.restart);
        EXPECT_EQ(byId.contains(C::ForceStop), stopping);
        EXPECT_EQ(byId.contains(C::Stop), !stopping);
        EXPECT_EQ(byId.value(stopping ? C::ForceStop : C::Stop).enabled, c.stop);
        EXPECT_EQ(byId.value(C::Start).tooltip, t::kStart);
        EXPECT_EQ(byId.value(stopping ? C::ForceStop : C::Stop).tooltip, stopping ? t::kForceStop : t::kStop);
    }
}

TEST(ServerCardFigures, ResourceTextsAndExpiry) {
    CloudServer s = record(QStringLiteral("running"), true);
    s.cpu = 100;
    s.memory = 2048;
    s.disk = 10240;
    EXPECT_EQ(ServerCard::cpuUse(s), t::kNoFigure); // no stats yet
    EXPECT_EQ(ServerCard::memoryUse(s), t::kNoFigure);
    EXPECT_EQ(ServerCard::diskUse(s), t::kNoFigure);
    EXPECT_EQ(ServerCard::cpuLimit(s), "100%");
    EXPECT_EQ(ServerCard::memoryLimit(s), "2 GB");
    EXPECT_EQ(ServerCard::diskLimit(s), "10 GB");
    EXPECT_EQ(ServerCard::cpuTooltip(s), "CPU使用率(100%表示1核心)");
    s.cpu = 200;
    EXPECT_EQ(ServerCard::cpuTooltip(s), "CPU使用率(200%表示2核心)");

    s.liveCpu = 12.345;
    s.liveMemoryBytes = 1536 * 1024;
    s.liveDiskBytes = 0; // nothing in use reads as no figure
    EXPECT_EQ(ServerCard::cpuUse(s), "12.35%");
    EXPECT_EQ(ServerCard::memoryUse(s), "1.5 MB");
    EXPECT_EQ(ServerCard::diskUse(s), t::kNoFigure);
    s.liveCpu = 0.0;
    EXPECT_EQ(ServerCard::cpuUse(s), t::kNoFigure);

    const struct {
        qint64 days;
        QString label;
        QString number;
    } expiries[] = {{-1, t::kExpired, "1天"}, {0, t::kDaysLeft, "0天"}, {26, t::kDaysLeft, "26天"}};
    for (const auto& e : expiries) {
        s.expireDay = e.days;
        EXPECT_EQ(ServerCard::expiryLabel(s), e.label);
        EXPECT_EQ(ServerCard::expiryDays(s), e.number);
    }
}

TEST_F(ServerListTest, AClickOnTheAddressCopiesItExactly) {
    showList();
    const auto records = setServers(serverList({"s1"}));
    settle();
    const CardButton address = button(0, ServerCard::Address);
    ASSERT_FALSE(address.rect.isEmpty());
    EXPECT_EQ(address.tooltip, t::kClickToCopy);
    list->grid()->clickAt(address.rect.center());
    EXPECT_EQ(clipboard->content, "s1.demo.local:25565");
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{t::kAddressCopied});
    EXPECT_TRUE(navigator->locations.isEmpty()); // the copy does not enter the server
}

TEST_F(ServerListTest, TheEmptyPanelOpensTheDocumentationGuide) {
    ctx->mutableConfig().docsUrl = QStringLiteral("http://127.0.0.1:9/dev/docs");
    showList();
    store->setLoading(false);
    settle();
    ASSERT_EQ(list->view(), ServerList::View::Empty);
    list->placeholder()->tutorialButton()->click();
    ASSERT_EQ(ctx.links().opened.size(), 1);
    EXPECT_EQ(ctx.links().opened.at(0).toString(), "http://127.0.0.1:9/dev/docs/post/10");
}

// The buttons send their command to the server's daemon; force stop asks first.
TEST_F(ServerListTest, PowerButtonsSendTheirCommandAndForceStopAsksFirst) {
    showList();
    const auto records = connectServers(serverList({"s1"}));
    settle();
    const auto frames = [&] { return daemon.receivedOnNewest("s1"); };
    const auto lastFrame = [&] { return frames().isEmpty() ? QString() : frames().last(); };
    const auto setState = [](const char* state) {
        return FakeDaemon::frame(QStringLiteral("set state"), Json::array({state}));
    };
    struct Case {
        const char* running;
        int button;
        const char* sent; // nullptr: nothing
    };
    const Case cases[] = {
        {"offline", ServerCard::Start, "start"},  {"running", ServerCard::Restart, "restart"},
        {"running", ServerCard::Stop, "stop"},    {"starting", ServerCard::Stop, "stop"},
        {"starting", ServerCard::Start, nullptr}, // disabled: a click does nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.running) + " " + std::to_string(c.button));
        const int before = int(frames().size());
        daemon.sendEvent("s1", QStringLiteral("status"), Json::array({c.running}));
        ASSERT_TRUE(waitUntil([&] { return records[0]->runningStatus == QString::fromUtf8(c.running); }));
        settle();
        list->grid()->clickAt(button(0, c.button).rect.center());
        if (c.sent) {
            ASSERT_TRUE(waitUntil([&] { return frames().size() == before + 1; }));
            EXPECT_EQ(lastFrame(), setState(c.sent));
        } else {
            QCoreApplication::processEvents();
            EXPECT_EQ(frames().size(), before);
        }
        EXPECT_TRUE(navigator->locations.isEmpty());
    }

    daemon.sendEvent("s1", QStringLiteral("status"), Json::array({"stopping"}));
    ASSERT_TRUE(waitUntil([&] { return records[0]->runningStatus == QStringLiteral("stopping"); }));
    settle();
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        const int before = int(frames().size());
        list->grid()->clickAt(button(0, ServerCard::ForceStop).rect.center());
        ASSERT_EQ(host->modalLayers().size(), 1);
        auto* dialog = qobject_cast<ConfirmDialog*>(host->modalLayers().first()->card());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(frames().size(), before); // nothing before the answer
        if (confirm)
            dialog->confirm();
        else
            dialog->cancel();
        ASSERT_TRUE(waitUntil([&] { return host->modalLayers().isEmpty(); }));
        if (confirm) {
            ASSERT_TRUE(waitUntil([&] { return frames().size() == before + 1; }));
            EXPECT_EQ(lastFrame(), setState("kill"));
        } else {
            QCoreApplication::processEvents();
            EXPECT_EQ(frames().size(), before);
        }
    }
}

TEST_F(ServerListTest, ADisconnectedServerKeepsItsStateWhileItsButtonsTurnDisabled) {
    showList();
    const auto records = connectServers(serverList({"s1"}));
    daemon.sendEvent("s1", QStringLiteral("status"), Json::array({"running"}));
    ASSERT_TRUE(waitUntil([&] { return records[0]->runningStatus == QStringLiteral("running"); }));
    settle();
    EXPECT_TRUE(button(0, ServerCard::Stop).enabled);
    store->disconnectAll();
    settle();
    EXPECT_EQ(records[0]->getDisplayStatusTitle(), "运行中");
    EXPECT_FALSE(button(0, ServerCard::Stop).enabled);
    EXPECT_FALSE(button(0, ServerCard::Restart).enabled);
}

TEST_F(ServerListTest, HoveringTheBadgeOpensTheStateExplanation) {
    showList(serverList({"s1"}));
    const QRect badge = button(0, ServerCard::Badge).rect;
    ASSERT_FALSE(badge.isEmpty());
    QMouseEvent move(QEvent::MouseMove, QPointF(badge.center()),
                     QPointF(list->grid()->viewport()->mapToGlobal(badge.center())), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->grid()->viewport(), &move);
    PopupOverlay* anchor = list->statusAnchor();
    ASSERT_TRUE(anchor->isVisible());
    EXPECT_EQ(anchor->geometry(), badge);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(anchor->mapToGlobal(QPoint(2, 2))));
    QCoreApplication::sendEvent(anchor, &enter);
    settle();
    EXPECT_TRUE(anchor->isOpen());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(anchor, &leave);
    settle();
    EXPECT_FALSE(anchor->isOpen());
}
