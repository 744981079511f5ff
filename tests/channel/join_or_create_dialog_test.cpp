// Getting a new server: the join-or-create dialog's steps, the templates, creating and joining.
#include "channel_page_fixture.h"
#include "foundation/async.h"
#include "support/act_when.h"
#include "support/run_task.h"
#include "support/state_recorder.h"
#include "widgets/channel/create_channel_page.h"
#include "widgets/channel/join_channel_dialog.h"
#include "widgets/channel/join_channel_page.h"
#include "widgets/channel/select_channel_template_page.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/form/app_text_field.h"
#include "widgets/overlay/modal_layer.h"

#include <QAbstractButton>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>

using namespace orvo;
using namespace orvo::test;

namespace {

const char* const kTemplates = "/channelTemplate/getTemplate";
const char* const kNickname = "/sysRandomNickname/getRandomNickname";
const char* const kCreate = "/channel/createChannel";

Json son(const char* id, const char* group, const char* name, const char* type) {
    return Json{{"id", id}, {"templateGroupId", group}, {"name", name}, {"type", type}};
}

Json tpl(const char* id, const char* name, Json groups) {
    return Json{{"id", id}, {"name", name}, {"icon", ""}, {"channelTemplateGroups", std::move(groups)}};
}

Json twoTemplates() {
    return Json::array(
        {tpl("t1", "开黑",
             Json::array({Json{{"id", "g1"},
                               {"templateId", "t1"},
                               {"name", "大厅"},
                               {"channelTemplateSons",
                                Json::array({son("a", "g1", "闲聊", "text"), son("b", "g1", "语音", "voice"),
                                             son("c", "g1", "其它", "stage")})}}})),
         tpl("t2", "学习", Json::array())});
}

// A template with enough groups to overflow the structure column.
ChannelTemplate tallTemplate(const char* id) {
    Json groups = Json::array();
    for (int g = 0; g < 12; ++g) {
        const std::string gid = std::string(id) + "-g" + std::to_string(g);
        groups.push_back(Json{
            {"id", gid},
            {"templateId", id},
            {"name", "分组" + std::to_string(g)},
            {"channelTemplateSons",
             Json::array({son("x", gid.c_str(), "文字", "text"), son("y", gid.c_str(), "语音", "voice")})}});
    }
    return ChannelTemplate::fromJson(tpl(id, id, std::move(groups)));
}

QCoro::Task<> recordResult(QWidget* context, std::optional<bool>* out, int* open) {
    QCoro::Task<bool> shown = JoinChannelDialog::show(context);
    *out = co_await std::move(shown);
    --*open;
}

class JoinOrCreateTest : public ChannelUiTest {
protected:
    JoinOrCreateTest() {
        backend.setHandler(kNickname, [this](const FakeRequest&) {
            return FakeAnswer::ok(Json(QStringLiteral("名字%1").arg(++names)));
        });
        backend.setAnswer(kCreate, FakeAnswer::okWithoutBody());
    }
    // The opener writes `result` once its dialog's answer is delivered, after the dialog has
    // closed: close a still open one and wait for every answer while `result` still exists.
    ~JoinOrCreateTest() override {
        if (ModalLayer* layer = host->topModal())
            if (auto* d = qobject_cast<JoinChannelDialog*>(layer->card()))
                d->dismiss();
        EXPECT_TRUE(waitUntil([&] { return openDialogs == 0; }));
        root.reset();
    }
    JoinChannelDialog* openDialog() {
        ++openDialogs;
        fireAndForget(recordResult(root.get(), &result, &openDialogs), "dialog");
        JoinChannelDialog* d = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            return host->topModal() && (d = qobject_cast<JoinChannelDialog*>(host->topModal()->card()));
        }));
        return d;
    }
    // Open on the template step, the two templates loaded and the first selected.
    JoinChannelDialog* openWithATemplateSelected() {
        backend.setAnswer(kTemplates, FakeAnswer::ok(twoTemplates()));
        JoinChannelDialog* d = openDialog();
        if (!d)
            return nullptr;
        d->setStep(ChannelDialogState::SelectTemplate);
        EXPECT_TRUE(waitUntil([&] { return d->selectedTemplateId().has_value(); }));
        return d;
    }
    static void go(JoinChannelDialog* d, QAbstractButton* button, ChannelDialogState to) {
        button->click();
        ASSERT_TRUE(waitUntil([&] { return d->step() == to; }));
    }
    std::optional<bool> result;
    int openDialogs = 0;
    int names = 0;
};

} // namespace

TEST(ChannelTemplate, ReadsEveryRequiredKeyAndWritesThemBack) {
    const Json body = twoTemplates();
    const ChannelTemplate t = ChannelTemplate::fromJson(body[0]);
    ASSERT_EQ(t.channelTemplateGroups.size(), 1);
    EXPECT_EQ(t.channelTemplateGroups[0].channelTemplateSons.size(), 3);
    EXPECT_EQ(t.toJson(), body[0]);
    const Json broken[] = {
        Json{{"id", "t"}, {"name", "n"}, {"icon", ""}}, // no groups
        tpl("t", "n", Json::array({"not an object"})),  // element
        tpl("t", "n",
            Json::array({Json{
                {"id", 1}, {"templateId", "t"}, {"name", "g"}, {"channelTemplateSons", Json::array()}}})),
    };
    for (const Json& j : broken)
        EXPECT_THROW(ChannelTemplate::fromJson(j), JsonError) << j.dump();
}

TEST_F(JoinOrCreateTest, StepsFollowTheTableAndTemplatesLoadOncePerOpening) {
    backend.enqueue(kTemplates, FakeAnswer::ok(twoTemplates()).heldBack());
    JoinChannelDialog* d = openDialog();
    ASSERT_TRUE(d);
    go(d, d->createOption(), ChannelDialogState::SelectTemplate);
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_TRUE(d->isLoadingTemplates());
    EXPECT_TRUE(d->templatePage()->skeleton()->isVisibleTo(d));
    EXPECT_FALSE(d->templatePage()->selectButton()->isEnabled());
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return !d->isLoadingTemplates(); }));
    EXPECT_EQ(d->selectedTemplateId(), "t1");
    EXPECT_EQ(d->templatePage()->templateButtons().size(), 2);

    go(d, d->templatePage()->backButton(), ChannelDialogState::Initial);
    go(d, d->createOption(), ChannelDialogState::SelectTemplate);
    d->templatePage()->templateButtons()[1]->click();
    EXPECT_EQ(d->selectedTemplateId(), "t2");
    go(d, d->templatePage()->selectButton(), ChannelDialogState::Create);
    ASSERT_TRUE(waitUntil([&] { return d->createPage()->nameField()->text() == "名字1"; }));

    // Back keeps templates and selection without a request; the create step starts afresh.
    go(d, d->createPage()->backButton(), ChannelDialogState::SelectTemplate);
    EXPECT_EQ(d->selectedTemplateId(), "t2");
    EXPECT_FALSE(d->isLoadingTemplates());
    go(d, d->templatePage()->selectButton(), ChannelDialogState::Create);
    ASSERT_TRUE(waitUntil([&] { return d->createPage()->nameField()->text() == "名字2"; }));
    EXPECT_FALSE(d->createPage()->iconAddress());
    EXPECT_EQ(backend.count(kTemplates), 1);

    go(d, d->createPage()->backButton(), ChannelDialogState::SelectTemplate);
    go(d, d->templatePage()->backButton(), ChannelDialogState::Initial);
    go(d, d->joinOption(), ChannelDialogState::Join);
    go(d, d->joinPage()->backButton(), ChannelDialogState::Initial);
}

TEST_F(JoinOrCreateTest, TheCrossOfEveryStepClosesWithoutAResult) {
    backend.setAnswer(kTemplates, FakeAnswer::ok(twoTemplates()));
    const ChannelDialogState steps[] = {ChannelDialogState::Initial, ChannelDialogState::SelectTemplate,
                                        ChannelDialogState::Join, ChannelDialogState::Create};
    for (ChannelDialogState s : steps) {
        SCOPED_TRACE(int(s));
        result.reset();
        JoinChannelDialog* d = openDialog();
        ASSERT_TRUE(d);
        if (s == ChannelDialogState::Create) {
            d->setStep(ChannelDialogState::SelectTemplate);
            ASSERT_TRUE(waitUntil([&] { return d->selectedTemplateId().has_value(); }));
        }
        d->setStep(s);
        ASSERT_EQ(d->step(), s);
        d->closeButton()->click();
        ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
        EXPECT_FALSE(*result);
    }
}

TEST_F(JoinOrCreateTest, TemplateStepShowsTheDisplayedTemplateAndTheFixedRoles) {
    QList<ChannelTemplate> templates;
    for (const Json& j : twoTemplates())
        templates.append(ChannelTemplate::fromJson(j));
    struct Case {
        const char* name;
        QList<ChannelTemplate> templates;
        std::optional<QString> selected;
        int buttons;
        const char* displayed;
        int highlighted;
    } cases[] = {
        {"empty", {}, std::nullopt, 0, nullptr, 0},
        {"unmatched selection", templates, QString("zz"), 2, "t1", 0},
        {"second selected", templates, QString("t2"), 2, "t2", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectChannelTemplatePage page([] {}, [] {}, c.templates, c.selected, [](const QString&) {}, false);
        EXPECT_EQ(page.templateButtons().size(), c.buttons);
        EXPECT_EQ(page.findChildren<QWidget*>("roleTag").size(), 3);
        EXPECT_EQ(page.selectButton()->isEnabled(), c.selected.has_value());
        if (!c.displayed) {
            EXPECT_FALSE(page.structurePanel());
            continue;
        }
        ASSERT_TRUE(page.displayedTemplate());
        EXPECT_EQ(page.displayedTemplate()->id, c.displayed);
        ASSERT_TRUE(page.structurePanel());
        // The one group of t1: one text line, and "voice" and any other type as voice lines; t2 none.
        const bool first = QString(c.displayed) == "t1";
        EXPECT_EQ(page.structurePanel()->findChildren<QWidget*>("textItem").size(), first ? 1 : 0);
        EXPECT_EQ(page.structurePanel()->findChildren<QWidget*>("voiceItem").size(), first ? 2 : 0);
        int highlighted = 0;
        for (QAbstractButton* b : page.templateButtons())
            if (b->property("templateId") == c.selected)
                ++highlighted;
        EXPECT_EQ(highlighted, c.highlighted);
    }
}

TEST_F(JoinOrCreateTest, ANonListBodyOrAFailedLoadGivesNoTemplatesAndNoSecondRequest) {
    const FakeAnswer answers[] = {FakeAnswer::okWithoutBody(), FakeAnswer::envelope(500, "忙")};
    for (const FakeAnswer& answer : answers) {
        backend.clearLog();
        backend.enqueue(kTemplates, answer);
        JoinChannelDialog* d = openDialog();
        ASSERT_TRUE(d);
        d->setStep(ChannelDialogState::SelectTemplate);
        ASSERT_TRUE(waitUntil([&] { return backend.count(kTemplates) == 1 && !d->isLoadingTemplates(); }));
        EXPECT_TRUE(d->templates().isEmpty());
        EXPECT_FALSE(d->templatePage()->selectButton()->isEnabled());
        d->setStep(ChannelDialogState::Initial);
        d->setStep(ChannelDialogState::SelectTemplate);
        EXPECT_FALSE(d->isLoadingTemplates());
        EXPECT_EQ(backend.count(kTemplates), 1);
        d->dismiss();
        ASSERT_TRUE(waitUntil([&] { return host->topModal() == nullptr; }));
    }
}

TEST_F(JoinOrCreateTest, CreatingSendsTheFieldAsTypedAndClosesWithTrue) {
    JoinChannelDialog* d = openWithATemplateSelected();
    ASSERT_TRUE(d);
    d->setStep(ChannelDialogState::Create);
    CreateChannelPage* page = d->createPage();
    ASSERT_TRUE(waitUntil([&] { return !page->isFetchingName(); }));

    page->nameField()->setText("");
    page->handleCreateChannel();
    EXPECT_FALSE(page->isCreating());
    page->diceButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->nameField()->text() == "名字2"; }));

    backend.enqueue(kCreate, FakeAnswer::envelope(500, "名字重复"));
    page->nameField()->setText("   ");
    page->handleCreateChannel();
    EXPECT_FALSE(page->backButton()->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return !page->isCreating(); }));
    EXPECT_EQ(backend.last().json(), (Json{{"channelTemplateId", "t1"}, {"name", "   "}, {"icon", ""}}));
    EXPECT_FALSE(result.has_value());

    page->handleImageSelected(Json{{"savePath", "p"}, {"previewPath", "http://127.0.0.1:1/i.png"}});
    page->nameField()->setText("我的服务器");
    page->handleCreateChannel();
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(*result);
    EXPECT_EQ(backend.last().json()["icon"], "http://127.0.0.1:1/i.png");
}

TEST_F(JoinOrCreateTest, ALateRandomNameOverwritesAndClosingDuringCreationGivesNoResult) {
    JoinChannelDialog* d = openWithATemplateSelected();
    ASSERT_TRUE(d);
    backend.enqueue(kNickname, FakeAnswer::ok(Json("迟到的名字")).heldBack());
    d->setStep(ChannelDialogState::Create);
    CreateChannelPage* page = d->createPage();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_FALSE(page->diceButton()->isEnabled());
    page->nameField()->setText("自己起的");
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return !page->isFetchingName(); }));
    EXPECT_EQ(page->nameField()->text(), "迟到的名字");

    backend.enqueue(kCreate, FakeAnswer::okWithoutBody().heldBack());
    page->handleCreateChannel();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_TRUE(page->closeButton()->isEnabled());
    page->closeButton()->click();
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(*result);
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return settled(); }));
    EXPECT_EQ(backend.count(kCreate), 1);
}

TEST_F(JoinOrCreateTest, JoinSendsOneEncodedSegmentAndGoingBackDropsTheAnswer) {
    const QString raw = "/api/channelInvite/joinChannel/https%3A%2F%2Forvo.test%2Finvite%2FOV1";
    const QString path = "/channelInvite/joinChannel/https://orvo.test/invite/OV1";
    backend.enqueue(path, FakeAnswer::ok(Json{{"id", "c9"}, {"defaultChannel", "s9"}}).heldBack());
    JoinChannelDialog* d = openDialog();
    d->setStep(ChannelDialogState::Join);
    JoinChannelPage* page = d->joinPage();
    page->codeField()->setText("\n https://orvo.test/invite/OV1 \n");
    page->joinButton()->click();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_EQ(backend.requests().back().rawPath, raw);
    EXPECT_FALSE(page->joinButton()->isEnabled());
    page->join(); // a second click while joining does nothing
    EXPECT_TRUE(page->backButton()->isEnabled());
    page->backButton()->click();
    ASSERT_TRUE(waitUntil([&] { return d->step() == ChannelDialogState::Initial; }));
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return settled(); }));
    EXPECT_EQ(backend.count(path), 1);
    EXPECT_EQ(backend.count("/channel/getChannelList"), 0);
    EXPECT_TRUE(navigator->visits.isEmpty());
    EXPECT_TRUE(d->isOpen());
}

TEST_F(JoinOrCreateTest, ANewSelectionScrollsTheStructureBackToItsTopThroughTheAnimation) {
    const QList<ChannelTemplate> templates{tallTemplate("t1"), tallTemplate("t2")};
    SelectChannelTemplatePage page([] {}, [] {}, templates, QString("t1"), [](const QString&) {}, false,
                                   root.get());
    page.show();
    QScrollBar* bar = page.structureColumn()->verticalScrollBar();
    ASSERT_TRUE(waitUntil([&] { return bar->maximum() > 100; }));
    bar->setValue(bar->maximum());
    const int scrolled = bar->value();

    // Held at its first frame, the animation is stepped by hand.
    QPropertyAnimation* scrollBack = page.scrollBack();
    ActWhen hold([&] { return scrollBack->state() == QAbstractAnimation::Running; },
                 [&] { scrollBack->pause(); });
    page.setState(templates, QString("t2"), false);
    ASSERT_TRUE(waitUntil([&] { return hold.done(); }));
    EXPECT_EQ(scrollBack->startValue().toInt(), scrolled);
    EXPECT_EQ(scrollBack->endValue().toInt(), 0);
    EXPECT_EQ(bar->value(), scrolled);
    scrollBack->setCurrentTime(scrollBack->duration() / 2);
    EXPECT_GT(bar->value(), 0);
    EXPECT_LT(bar->value(), scrolled);
    scrollBack->setCurrentTime(scrollBack->duration());
    EXPECT_EQ(scrollBack->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(bar->value(), 0);

    // The same selection handed in again leaves the column where the user put it.
    bar->setValue(bar->maximum());
    StateRecorder<QAbstractAnimation::State> states([&] { return scrollBack->state(); });
    page.setState(templates, QString("t2"), false);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(states.saw({QAbstractAnimation::Stopped}));
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(JoinOrCreateTest, TheDiceGivesWayToASpinnerUntilTheNameArrivesOrFails) {
    JoinChannelDialog* d = openWithATemplateSelected();
    ASSERT_TRUE(d);
    d->setStep(ChannelDialogState::Create);
    CreateChannelPage* page = d->createPage();
    ASSERT_TRUE(waitUntil([&] { return page->nameField()->text() == "名字1"; }));

    struct Case {
        const char* name;
        FakeAnswer answer;
        const char* text;
    } cases[] = {
        {"a name", FakeAnswer::ok(Json("骰子名")), "骰子名"},
        {"a failure keeps the text", FakeAnswer::envelope(500, "忙"), "骰子名"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = backend.count(kNickname);
        backend.enqueue(kNickname, c.answer.heldBack());
        // Which of the two the name row shows: the dice or the spinner.
        StateRecorder<QString> shown([&] {
            return page->diceButton()->isVisibleTo(page)    ? QString("dice")
                   : page->diceSpinner()->isVisibleTo(page) ? QString("spinner")
                                                            : QString("none");
        });
        page->diceButton()->click();
        ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
        EXPECT_TRUE(page->isFetchingName());
        page->getRandomNickname(); // no second request while one runs
        backend.releaseHeld();
        ASSERT_TRUE(waitUntil([&] { return !page->isFetchingName(); }));
        EXPECT_EQ(shown.values(), (std::vector<QString>{"dice", "spinner", "dice"}));
        EXPECT_TRUE(page->diceButton()->isEnabled());
        EXPECT_EQ(page->nameField()->text(), c.text);
        EXPECT_EQ(backend.count(kNickname), before + 1);
    }
}
