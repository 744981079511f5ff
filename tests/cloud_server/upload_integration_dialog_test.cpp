// The integration upload dialog: buttons per state, the two selectors, the messages, the file step
// and the submission.
#include "api/cloud_server/cloud_server_integration_api.h"
#include "cloud_server/integration_upload_fakes.h"
#include "cloud_server/server_store_fixture.h"
#include "services/platform/desktop/api_service_io.h"
#include "support/fake_file_picker.h"
#include "widgets/cloud_server/integration_file_page.h"
#include "widgets/cloud_server/integration_file_upload.h"
#include "widgets/cloud_server/integration_form_page.h"
#include "widgets/cloud_server/integration_upload_progress.h"
#include "widgets/cloud_server/upload_integration_dialog.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/dropdown_field.h"
#include "widgets/form/flat_text_button.h"
#include "widgets/overlay/modal_layer.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

using namespace orvo;
using namespace orvo::test;

namespace {

const QString kGames = QStringLiteral("/nests/getGames");
const QString kSubmit = QStringLiteral("/cloudServerIntegration/submitPackage");

Json games() {
    return Json::array({Json{{"id", 1}, {"name", "Minecraft"}, {"description", "我的世界"}, {"image", ""}},
                        Json{{"id", 4}, {"name", "Palworld"}, {"description", "幻兽帕鲁"}, {"image", ""}}});
}

Json javaImages() {
    Json images = Json::object();
    images["Java 21"] = "java:21";
    images["Java 17"] = "java:17";
    return images;
}

class UploadIntegrationDialogTest : public ServerStoreFixture {
protected:
    UploadIntegrationDialogTest() {
        ctx->provide<FileApi>(std::make_unique<FileApi>(ctx.context()));
        picker =
            &static_cast<FakeFilePicker&>(ctx->provide<ImageFilePicker>(std::make_unique<FakeFilePicker>()));
        backend.setAnswer(kGames, FakeAnswer::ok(games()));
        backend.setAnswer("/eggs/getPackageDockerImages/1", FakeAnswer::ok(javaImages()));
        backend.setAnswer("/eggs/getPackageDockerImages/4", FakeAnswer::ok(Json::object()));
        backend.setAnswer(kSubmit, FakeAnswer::okWithoutBody());
        fake.answerAtOnce = true;
        window->show();
    }

    UploadIntegrationDialog& open() {
        dialog = new UploadIntegrationDialog(fake.calls());
        ModalOptions options;
        options.barrierDismissible = false;
        shown = std::make_unique<QCoro::Task<QVariant>>(host->showModal(dialog, std::move(options)));
        EXPECT_TRUE(waitUntil([&] { return !form().gameSpinning(); }));
        return *dialog;
    }
    IntegrationFormPage& form() { return *dialog->formPage(); }
    QStringList buttons() const {
        QStringList texts;
        for (AppButton* b : dialog->shownButtons())
            texts << b->text();
        return texts;
    }
    void type(const QString& key, const QString& text) {
        AppTextField* field = form().field(key);
        if (field->textEdit()) {
            field->textEdit()->setPlainText(text);
        } else {
            field->lineEdit()->setText(text);
            emit field->lineEdit()->textEdited(text);
        }
    }
    void chooseGame(const QString& value) {
        ASSERT_TRUE(form().gameField());
        form().gameField()->choose(value);
    }
    // A complete step 0, then "下一步".
    void fillForm() {
        chooseGame("1");
        ASSERT_TRUE(waitUntil([&] { return form().imageField() != nullptr; }));
        type("integrationName", "  空岛生存  ");
        type("gameVersion", "1.20.1");
        type("core", "server.jar");
        type("clientUrl", "https://client.example/dl");
        type("introduction", "\n 第一行\n第二行 \n");
        dialog->nextButton()->click();
        ASSERT_EQ(dialog->step(), 1);
    }
    QString makeZip(const QString& name, qint64 size) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'p'));
        return path;
    }
    // Picks `path` and waits for the run to end.
    void upload(const QString& path) {
        picker->answer = path;
        dialog->filePage()->chooseButton()->click();
        ASSERT_TRUE(waitUntil([&] { return dialog->upload()->state().uploaded; }));
    }

    FakeFilePicker* picker = nullptr;
    FakeChunkCalls fake;
    QTemporaryDir dir;
    UploadIntegrationDialog* dialog = nullptr;
    std::unique_ptr<QCoro::Task<QVariant>> shown;
};

TEST_F(UploadIntegrationDialogTest, ButtonsFollowTheState) {
    fake.answerAtOnce = false;
    backend.setAnswer(kSubmit, FakeAnswer::okWithoutBody().heldBack());
    open();
    EXPECT_EQ(buttons(), (QStringList{"关闭", "下一步"}));
    EXPECT_TRUE(form().isVisible());
    fillForm();
    EXPECT_EQ(buttons(), (QStringList{"关闭", "上一步"}));
    EXPECT_EQ(dialog->currentContent(), dialog->filePage());

    picker->answer = makeZip("pack.zip", 10);
    dialog->filePage()->chooseButton()->click();
    ASSERT_TRUE(waitUntil([&] { return fake.pieces.size() == 1; }));
    EXPECT_EQ(picker->asked, (QList<QStringList>{{"zip"}}));
    EXPECT_EQ(buttons(), QStringList{"关闭"});
    EXPECT_EQ(dialog->currentContent(), dialog->progressView()->parentWidget());
    EXPECT_EQ(dialog->progressView()->percentText(), "0.0%");
    fake.answer(true);
    ASSERT_TRUE(waitUntil([&] { return fake.merges.size() == 1; }));
    EXPECT_EQ(dialog->progressView()->percentText(), "100.0%");
    fake.answerMerge();
    ASSERT_TRUE(waitUntil([&] { return dialog->upload()->state().uploaded; }));
    EXPECT_EQ(buttons(), (QStringList{"关闭", "上一步", "提交"}));
    EXPECT_TRUE(dialog->filePage()->showsUploaded());
    EXPECT_EQ(dialog->filePage()->uploadedFileName(), "pack.zip");
    EXPECT_EQ(dialog->form().serverUrl, fake.address);

    dialog->previousButton()->click(); // the upload survives the way back
    EXPECT_EQ(buttons(), (QStringList{"关闭", "下一步"}));
    dialog->nextButton()->click();
    EXPECT_EQ(buttons(), (QStringList{"关闭", "上一步", "提交"}));

    dialog->submitButton()->click();
    EXPECT_TRUE(dialog->submitButton()->isLoading());
    dialog->submitButton()->click(); // ignored while submitting
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return host->topModal() == nullptr; }));
    EXPECT_EQ(backend.count(kSubmit), 1);
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{"整合包提交成功！"});
}

TEST_F(UploadIntegrationDialogTest, ChoosingTheGameDrivesTheImageSelector) {
    open();
    EXPECT_EQ(form().imageBoxText(), "请先选择游戏");
    const DropdownOptions expected{{"请选择游戏", ""}, {"Minecraft", "1"}, {"Palworld", "4"}};
    EXPECT_EQ(form().gameField()->options(), expected);

    chooseGame("1");
    ASSERT_TRUE(waitUntil([&] { return form().imageField() != nullptr; }));
    EXPECT_EQ(form().imageField()->options(),
              (DropdownOptions{{"请选择", ""}, {"Java 21", "java:21"}, {"Java 17", "java:17"}}));
    EXPECT_EQ(dialog->form().dockerImage, "java:21") << "the first is preselected";

    chooseGame("");
    EXPECT_FALSE(dialog->form().nestId);
    EXPECT_TRUE(dialog->form().dockerImage.isEmpty());
    EXPECT_EQ(form().imageBoxText(), "请先选择游戏");

    chooseGame("4");
    ASSERT_TRUE(waitUntil([&] { return form().imageBoxText() == "暂无可用镜像"; }));
    dialog->nextButton()->click();
    EXPECT_EQ(form().errorText("dockerImage"), "请选择Java版本");
    EXPECT_EQ(dialog->step(), 0);
}

TEST_F(UploadIntegrationDialogTest, OnlyTheImagesOfTheGameChosenLastApply) {
    backend.setAnswer("/eggs/getPackageDockerImages/1", FakeAnswer::ok(javaImages()).heldBack());
    open();
    chooseGame("1");
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_TRUE(form().imageSpinning());
    chooseGame("4");
    ASSERT_TRUE(waitUntil([&] { return form().imageBoxText() == "暂无可用镜像"; }));
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return allAnswersHandled(ctx.context()); }));
    EXPECT_EQ(form().imageBoxText(), "暂无可用镜像");
    EXPECT_TRUE(dialog->form().dockerImage.isEmpty());
    EXPECT_EQ(dialog->form().nestId, 4);
}

TEST_F(UploadIntegrationDialogTest, AllMessagesShowAtOnceAndEachGoesWithItsField) {
    open();
    dialog->nextButton()->click();
    const QStringList keys{"nestId",      "integrationName", "gameVersion", "core",
                           "dockerImage", "clientUrl",       "introduction"};
    for (const QString& key : keys)
        EXPECT_FALSE(form().errorText(key).isEmpty()) << key.toStdString();
    EXPECT_EQ(form().errorText("integrationName"), "请输入整合包名称");
    EXPECT_TRUE(form().field("integrationName")->hasError());

    type("core", "s");
    EXPECT_TRUE(form().errorText("core").isEmpty());
    EXPECT_FALSE(form().field("core")->hasError());
    EXPECT_EQ(form().errorText("gameVersion"), "请输入游戏版本");
    chooseGame("1");
    EXPECT_TRUE(form().errorText("nestId").isEmpty());
    EXPECT_EQ(dialog->errors().size(), 5) << "only the two touched fields lost their message";
}

TEST_F(UploadIntegrationDialogTest, TheSubmissionIsTrimmedAndAFailureSendsTheSameFormAgain) {
    backend.enqueue(kSubmit, FakeAnswer::envelope(500, "名称重复"));
    open();
    fillForm();
    upload(makeZip("pack.zip", 10));
    dialog->submitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !dialog->isSubmitting(); }));
    EXPECT_TRUE(ctx.toasts().errors().contains("提交失败: 名称重复"));
    EXPECT_EQ(buttons(), (QStringList{"关闭", "上一步", "提交"}));
    EXPECT_EQ(host->topModal()->card(), dialog);

    dialog->submitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return host->topModal() == nullptr; }));
    const auto sent = backend.requestsTo(kSubmit);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].body, sent[1].body);
    const Json body = sent[1].json();
    EXPECT_EQ(body, (Json{{"nestId", 1},
                          {"integrationName", "空岛生存"},
                          {"gameVersion", "1.20.1"},
                          {"core", "server.jar"},
                          {"dockerImage", "java:21"},
                          {"clientUrl", "https://client.example/dl"},
                          {"introduction", "第一行\n第二行"},
                          {"serverUrl", fake.address.toStdString()}}));
    EXPECT_TRUE(body.at("nestId").is_number_integer());
}

TEST_F(UploadIntegrationDialogTest, ChoosingAgainDropsTheStoredFileAndCloseCancelsAnUpload) {
    open();
    fillForm();
    upload(makeZip("first.zip", 10));
    dialog->filePage()->chooseAgainButton()->click();
    EXPECT_TRUE(dialog->form().serverUrl.isEmpty());
    EXPECT_EQ(buttons(), (QStringList{"关闭", "上一步"}));
    EXPECT_FALSE(dialog->filePage()->showsUploaded());
    EXPECT_EQ(picker->requests.size(), 1) << "the picker does not open by itself";

    fake.answerAtOnce = false;
    picker->answer = makeZip("second.zip", FileApi::kChunkBytes + 1);
    dialog->filePage()->chooseButton()->click();
    ASSERT_TRUE(waitUntil([&] { return fake.waitingPieces() == 1; }));
    dialog->closeButton()->click();
    EXPECT_FALSE(dialog->upload()->state().uploading);
    EXPECT_TRUE(fake.pieces.back().aborted);
    ASSERT_TRUE(waitUntil([&] { return host->modalLayers().isEmpty(); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(fake.merges.size() == 1) << "only the first file was merged";
    EXPECT_TRUE(ctx.toasts().errors().isEmpty());
}

TEST_F(UploadIntegrationDialogTest, PickerOutcomesAndTheTutorialLink) {
    open();
    form().tutorialLink()->click();
    EXPECT_EQ(ctx.links().opened, QList<QUrl>{QUrl(ctx->config().docsUrl + "/post/162")});

    fillForm();
    picker->answer.clear(); // cancelled
    dialog->filePage()->chooseButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !dialog->filePage()->chooseButton()->isLoading(); }));
    EXPECT_TRUE(fake.pieces.empty());
    picker->failure = "no portal";
    dialog->filePage()->chooseButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !ctx.toasts().errors().isEmpty(); }));
    EXPECT_EQ(ctx.toasts().errors(), QStringList{"选择文件失败: no portal"});
    EXPECT_FALSE(dialog->filePage()->chooseButton()->isLoading());
}

// A submission that may have reached the backend is not sent again, cut off or timed out.
class FailingAfterSending final : public HttpClient {
public:
    bool timedOut = false;
    int sends = 0;
    QCoro::Task<HttpResponse> send(QByteArray, QNetworkRequest, QByteArray) override {
        ++sends;
        throw HttpError(QStringLiteral("connection lost"), QNetworkReply::RemoteHostClosedError, true,
                        timedOut);
        co_return HttpResponse{};
    }
};

TEST(IntegrationSubmission, IsNeverSentTwice) {
    for (const bool timedOut : {false, true}) {
        SCOPED_TRACE(timedOut);
        TestContext ctx;
        FakeBackend backend;
        auto& transport = static_cast<FailingAfterSending&>(
            ctx->provide<HttpClient>(std::make_unique<FailingAfterSending>()));
        transport.timedOut = timedOut;
        ApiService& api = provideApiServices(ctx.context(), backend);
        UploadIntegrationFormData form;
        form.nestId = 1;
        EXPECT_ANY_THROW(runTask(CloudServerIntegrationApi(api).submitPackage(form)));
        EXPECT_EQ(transport.sends, 1);
    }
}

} // namespace
