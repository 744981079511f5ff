// The create-room dialog and the two join dialogs: their checks, what they hand on, and how they
// behave while the work they started runs and after it failed.
#include "games/games_fixture.h"
#include "support/fake_system_commands.h"
#include "support/recording_online_play.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_check_box.h"
#include "widgets/form/app_text_field.h"
#include "widgets/game/create_room_dialog.h"
#include "widgets/game/join_room_dialogs.h"
#include "widgets/game/room_dialog_parts.h"
#include "widgets/game/room_dialog_texts.h"
#include "widgets/overlay/modal_layer.h"

#include <QCoro/QCoroSignal>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

using namespace orvo;
using namespace orvo::test;
namespace t = orvo::room_dialog_texts;

namespace {

// A join held until the test ends it, recording what it was given.
class HeldJoin : public QObject {
    Q_OBJECT
public:
    struct Call {
        QString roomNo;
        std::optional<QString> password;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;

    RoomNumberSubmit byNumber() {
        return [this](QString roomNo, std::optional<QString> password) { return run(roomNo, password); };
    }
    RoomPasswordSubmit byPassword() {
        return [this](QString password) { return run(QString(), password); };
    }
    void finish(bool succeeded) { emit finished(succeeded); }

signals:
    void finished(bool succeeded);

private:
    QCoro::Task<> run(QString roomNo, std::optional<QString> password) {
        calls.push_back({roomNo, password});
        const bool succeeded = co_await qCoro(this, &HeldJoin::finished);
        if (!succeeded)
            throw std::runtime_error("加入房间失败");
    }
};

// Types `text` as the keyboard would (one key event carrying it), after clearing the field.
void type(RoomFormRow* row, const QString& text) {
    QLineEdit* edit = row->field()->lineEdit();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    if (text.isEmpty())
        return;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QCoreApplication::sendEvent(edit, &press);
}

class RoomDialogsTest : public GamesFixture {
protected:
    RoomDialogsTest() {
        online = &ctx->provide<OnlinePlayControl>(std::make_unique<RecordingOnlinePlay>());
        pings = &ctx->provide<SystemCommands>(std::make_unique<FakeSystemCommands>());
        show(new QWidget);
    }

    static bool isClosed(DialogCard* dialog) { return !dialog || !dialog->isOpen(); }

    RecordingOnlinePlay* online = nullptr;
    SystemCommands* pings = nullptr;
    HeldJoin join;
};

} // namespace

TEST_F(RoomDialogsTest, JoinDialogsHandOnWhatWasTyped) {
    struct Case {
        const char* roomNo;
        const char* password;
        HeldJoin::Call sent;
    } cases[] = {
        {" 52013 ", "", {"52013", std::nullopt}},
        {"52013", "   ", {"52013", std::nullopt}},
        {"52013", " pw 1 ", {"52013", QString("pw 1")}},
        {"   ", "", {"", std::nullopt}}, // the check does not trim
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roomNo);
        join.calls.clear();
        QPointer<JoinRoomByIdDialog> dialog = JoinRoomByIdDialog::open(content, join.byNumber());
        type(dialog->roomNoRow(), c.roomNo);
        type(dialog->passwordRow(), c.password);
        dialog->submitButton()->click();
        ASSERT_EQ(join.calls.size(), 1u);
        EXPECT_EQ(join.calls[0], c.sent);
        join.finish(true);
        EXPECT_TRUE(waitUntil([&] { return isClosed(dialog); }));
    }
    for (const auto& [typed, sent] : {std::pair{"  ", ""}, std::pair{" 密码 ", "密码"}}) {
        join.calls.clear();
        QPointer<PasswordInputDialog> dialog = PasswordInputDialog::open(content, join.byPassword());
        type(dialog->passwordRow(), QString::fromUtf8(typed));
        QTest::keyClick(dialog->passwordRow()->field()->lineEdit(), Qt::Key_Return);
        ASSERT_EQ(join.calls.size(), 1u);
        EXPECT_EQ(join.calls[0].password, QString::fromUtf8(sent));
        join.finish(true);
    }
}

TEST_F(RoomDialogsTest, AnEmptyFieldSendsNothingAndSaysSoOnChangeAndOnSubmit) {
    QPointer<JoinRoomByIdDialog> dialog = JoinRoomByIdDialog::open(content, join.byNumber());
    EXPECT_EQ(dialog->roomNoRow()->errorText(), std::nullopt);
    dialog->submitButton()->click();
    EXPECT_EQ(dialog->roomNoRow()->errorText(), t::kRoomNoMissing);
    type(dialog->roomNoRow(), "5");
    EXPECT_EQ(dialog->roomNoRow()->errorText(), std::nullopt);
    QTest::keyClick(dialog->roomNoRow()->field()->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(dialog->roomNoRow()->errorText(), t::kRoomNoMissing);
    type(dialog->roomNoRow(), "5");
    QTest::keyClick(dialog->roomNoRow()->field()->lineEdit(), Qt::Key_Return); // Enter does not submit here
    EXPECT_TRUE(join.calls.empty());

    PasswordInputDialog* password = PasswordInputDialog::open(content, join.byPassword());
    QTest::keyClick(password->passwordRow()->field()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(password->passwordRow()->errorText(), t::kPasswordMissing);
    EXPECT_TRUE(join.calls.empty());
}

TEST_F(RoomDialogsTest, OneSubmissionAtATimeAndAFailureKeepsTheInput) {
    QPointer<PasswordInputDialog> dialog = PasswordInputDialog::open(content, join.byPassword());
    ASSERT_TRUE(waitUntil([&] { return dialog->passwordRow()->field()->hasInputFocus(); }));
    type(dialog->passwordRow(), "wrong");
    QLineEdit* field = dialog->passwordRow()->field()->lineEdit();
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(join.calls.size(), 1u);
    EXPECT_TRUE(dialog->isSubmitting());
    EXPECT_TRUE(dialog->submitButton()->isLoading());
    EXPECT_EQ(dialog->submitButton()->loadingText(), t::kPleaseWait);
    dialog->cancelButton()->click(); // inert while the join runs
    EXPECT_FALSE(isClosed(dialog));

    join.finish(false);
    ASSERT_TRUE(waitUntil([&] { return !dialog->isSubmitting(); }));
    EXPECT_FALSE(isClosed(dialog));
    EXPECT_FALSE(dialog->isSubmitting());
    EXPECT_TRUE(dialog->submitButton()->isActive());
    EXPECT_EQ(dialog->passwordRow()->text(), "wrong");
    dialog->cancelButton()->click();
    EXPECT_TRUE(waitUntil([&] { return isClosed(dialog); }));
}

TEST_F(RoomDialogsTest, ATapBesideTheDialogClosesItWhileTheJoinGoesOn) {
    QPointer<JoinRoomByIdDialog> dialog = JoinRoomByIdDialog::open(content, join.byNumber());
    type(dialog->roomNoRow(), "52013");
    dialog->submitButton()->click();
    ASSERT_TRUE(dialog->layer()->dismiss());
    join.finish(true); // ends without the dialog
    EXPECT_TRUE(isClosed(dialog));
    EXPECT_EQ(join.calls.size(), 1u);
}

namespace {

const QString kNodesPath = QStringLiteral("/gameNodes/getGameNodes");
const QString kCreatePath = QStringLiteral("/gameRooms/createRoom");
const Json kCreated{{"gameRoomId", 2001}, {"node", {{"planet", "AQID"}}}, {"nwid", "8056c2e21c000777"}};

class CreateRoomTest : public RoomDialogsTest {
protected:
    CreateRoomTest() {
        auto& fake = static_cast<FakeSystemCommands&>(*pings);
        fake.pings = {{"::1", 40}, {"127.0.0.1", 12}};
        backend.setAnswer(kNodesPath, FakeAnswer::ok(Json::array({Json{{"id", "n2"}, {"ip", "::1"}},
                                                                  Json{{"id", "n3"}, {"ip", "127.0.0.1"}}})));
        backend.setAnswer(kCreatePath, FakeAnswer::ok(kCreated));
        dialog = CreateRoomDialog::open(content, "g1");
    }

    QPointer<CreateRoomDialog> dialog;
};

} // namespace

TEST_F(CreateRoomTest, StartsWithTheNicknameAndChecksOnlyOnCreate) {
    EXPECT_EQ(dialog->nameRow()->text(), "tester的房间");
    EXPECT_EQ(dialog->seatsRow()->text(), "4");
    struct Case {
        const char* name;
        const char* seats;
        std::optional<QString> nameError;
        std::optional<QString> seatsError;
    } cases[] = {
        {"房间", "1", std::nullopt, t::kSeatsTooFew},
        {"房间", "abc", std::nullopt, t::kSeatsNotANumber},
        {"房间", "", std::nullopt, t::kSeatsMissing},
        {"   ", "4", t::kNameMissing, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.seats);
        type(dialog->nameRow(), QString::fromUtf8(c.name));
        type(dialog->seatsRow(), c.seats);
        EXPECT_EQ(dialog->seatsRow()->errorText(), std::nullopt) << "checked before create";
        dialog->createButton()->click();
        EXPECT_EQ(dialog->nameRow()->errorText(), c.nameError);
        EXPECT_EQ(dialog->seatsRow()->errorText(), c.seatsError);
        EXPECT_FALSE(dialog->isCreating());
        dialog->nameRow()->setError(std::nullopt);
        dialog->seatsRow()->setError(std::nullopt);
    }
    EXPECT_EQ(backend.count(kNodesPath), 0);

    // The nickname of whoever is signed in now names the room, whatever the last dialog held.
    runTask(UserService::instance().saveUserInfo(
        Json{{"user", {{"id", "8"}, {"nickname", "星河"}}}, {"token", "t-2"}}));
    type(dialog->nameRow(), "别的名字");
    QPointer<CreateRoomDialog> next = CreateRoomDialog::open(content, "g1");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->nameRow()->text(), "星河的房间");
}

TEST_F(CreateRoomTest, CreatesOnTheFastestNodeAndJoinsWithTheEmptyPassword) {
    type(dialog->nameRow(), "  周末开黑  ");
    type(dialog->seatsRow(), " 100 ");
    QTest::mouseClick(dialog->relayNote(), Qt::LeftButton); // the note toggles the box too
    EXPECT_TRUE(dialog->forceRelay());
    dialog->createButton()->click();
    EXPECT_TRUE(dialog->isCreating());
    EXPECT_EQ(dialog->createButton()->loadingText(), t::kCreating);
    ASSERT_TRUE(waitUntil([&] { return !online->joins.empty(); }));

    EXPECT_EQ(backend.requestsTo(kCreatePath)[0].body,
              R"({"nodeId":"n3","gameId":"g1","title":"周末开黑","maxHeadcount":100,"password":""})");
    const RecordingOnlinePlay::Join& joined = online->joins[0];
    EXPECT_EQ(joined.gameRoomId, "2001");
    EXPECT_EQ(joined.node, kCreated["node"]);
    EXPECT_EQ(joined.nwid, "8056c2e21c000777");
    EXPECT_EQ(joined.password, QString(""));
    EXPECT_TRUE(joined.forceTcpRelay);
    EXPECT_FALSE(joined.isInit);
    EXPECT_TRUE(isClosed(dialog));
}

TEST_F(CreateRoomTest, NoNodeOrARefusalKeepsTheDialogOpen) {
    backend.setAnswer(kNodesPath, FakeAnswer::ok(Json::array()));
    dialog->createButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !dialog->isCreating(); }));
    EXPECT_EQ(ctx.toasts().errors(), QStringList{t::kNoNode});
    EXPECT_EQ(backend.count(kCreatePath), 0);

    backend.setAnswer(kNodesPath, FakeAnswer::ok(Json::array({Json{{"id", "n2"}, {"ip", "::1"}}})));
    backend.setAnswer(kCreatePath, FakeAnswer::envelope(500, "你已在其他房间中"));
    dialog->createButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !dialog->isCreating(); }));
    EXPECT_FALSE(isClosed(dialog));
    EXPECT_EQ(dialog->nameRow()->text(), "tester的房间");
    EXPECT_TRUE(dialog->createButton()->isActive());
    EXPECT_TRUE(online->joins.empty());
}

TEST_F(CreateRoomTest, ClosedWhileCreatingTheRoomIsMadeButNotJoined) {
    backend.setAnswer(kCreatePath, FakeAnswer::ok(kCreated).heldBack());
    dialog->createButton()->click();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_FALSE(dialog->cancelButton()->isEnabled());
    ASSERT_TRUE(dialog->layer()->dismiss());
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return allAnswersHandled(ctx.context()); }));
    EXPECT_EQ(backend.count(kCreatePath), 1);
    EXPECT_TRUE(online->joins.empty());
}

#include "room_dialogs_test.moc"
