#include "widgets/cloud_server/upload_integration_dialog.h"

#include "api/cloud_server/cloud_server_integration_api.h"
#include "api/cloud_server/eggs_api.h"
#include "api/cloud_server/nests_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/clock.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "utils/error_text.h"
#include "utils/link_opener.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/cloud_server/integration_dialog_texts.h"
#include "widgets/cloud_server/integration_file_page.h"
#include "widgets/cloud_server/integration_file_upload.h"
#include "widgets/cloud_server/integration_form_page.h"
#include "widgets/cloud_server/integration_upload_progress.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/form/icon_glyph.h"
#include "widgets/image_picker/image_file_picker.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/scroll_column.h"
#include "widgets/toast_manager.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QScrollArea>
#include <QStackedWidget>

namespace orvo {

namespace t = integration_dialog_texts;

namespace {

constexpr int kContentWidth = 700;
constexpr auto kUploadDelay = std::chrono::milliseconds(100);

AppButton* actionButton(const QString& text, QWidget* parent) {
    auto* button = new AppButton(text, parent);
    button->setButtonHeight(40);
    button->setPadding({20, 0, 20, 0});
    return button;
}

} // namespace

UploadIntegrationDialog::UploadIntegrationDialog(ChunkCalls calls, QWidget* parent) : DialogCard(12, parent) {
    setObjectName(QStringLiteral("UploadIntegrationDialog"));
    AppContext& context = AppContext::current();
    ApiService& api = context.get<ApiService>();
    m_nests = std::make_unique<NestsApi>(api);
    m_eggs = std::make_unique<EggsApi>(api);
    m_integrations = std::make_unique<CloudServerIntegrationApi>(api);
    m_upload = new IntegrationFileUpload(FileApi::instance(), context.clock(), std::move(calls), this);
    connect(m_upload, &IntegrationFileUpload::changed, this, &UploadIntegrationDialog::refresh);
    connect(m_upload, &IntegrationFileUpload::stored, this,
            [this](const QString& address) { m_form.serverUrl = address; });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(16);
    column->addWidget(buildHeader());

    m_content = new QStackedWidget(this);
    m_content->setFixedWidth(kContentWidth);
    const ScrollColumn scroll = makeScrollColumn(m_content);
    m_formArea = scroll.area;
    m_formPage = new IntegrationFormPage(scroll.content);
    scroll.column->addWidget(m_formPage);
    m_filePage = new IntegrationFilePage(m_content);
    // The progress card keeps its own height at the top of the content.
    m_progressPage = new QWidget(m_content);
    auto* progressColumn = new QVBoxLayout(m_progressPage);
    progressColumn->setContentsMargins(0, 0, 0, 0);
    m_progress = new IntegrationUploadProgress(m_progressPage);
    progressColumn->addWidget(m_progress);
    progressColumn->addStretch(1);
    m_content->addWidget(m_formArea);
    m_content->addWidget(m_filePage);
    m_content->addWidget(m_progressPage);
    m_content->setMinimumHeight(420);
    column->addWidget(m_content, 1);
    column->addWidget(buildButtons());

    connect(m_formPage, &IntegrationFormPage::gameChosen, this, &UploadIntegrationDialog::chooseGame);
    connect(m_formPage, &IntegrationFormPage::imageChosen, this, &UploadIntegrationDialog::chooseImage);
    connect(m_formPage, &IntegrationFormPage::textEdited, this, &UploadIntegrationDialog::textEdited);
    connect(m_formPage, &IntegrationFormPage::tutorialRequested, this,
            &UploadIntegrationDialog::openTutorial);
    connect(m_filePage, &IntegrationFilePage::chooseRequested, this,
            [this] { fireAndForget(selectFile(), t::kChooseFile); });
    connect(m_filePage, &IntegrationFilePage::chooseAgainRequested, this,
            &UploadIntegrationDialog::chooseAgain);
    connect(m_progress, &IntegrationUploadProgress::cancelRequested, m_upload,
            &IntegrationFileUpload::cancel);

    refresh();
    fireAndForget(loadGames(), t::kLoadGamesFailed);
}

UploadIntegrationDialog::~UploadIntegrationDialog() = default;

QWidget* UploadIntegrationDialog::buildHeader() {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(new IconGlyph(
        cloudServerIcon(QStringLiteral("upload_file")), 24, [] { return ThemeHelper::primaryColor(); },
        header));
    row->addWidget(new ThemedLabel(
        t::kUploadTitle, [] { return ThemeHelper::textColor(); }, 18, header, QFont::Bold));
    row->addStretch(1);
    return header;
}

QWidget* UploadIntegrationDialog::buildButtons() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addStretch(1);
    m_close = actionButton(t::kClose, bar);
    m_close->setBackgroundColor(ThemeHelper::backgroundColor());
    m_close->setTextColor(ThemeHelper::secondaryTextColor());
    m_close->setOnPressed([this] { closeDialog(); });
    m_next = actionButton(t::kNext, bar);
    m_next->setOnPressed([this] { nextStep(); });
    m_previous = actionButton(t::kPrevious, bar);
    m_previous->setBackgroundColor(ThemeHelper::backgroundColor());
    m_previous->setTextColor(ThemeHelper::primaryColor());
    m_previous->setOnPressed([this] { previousStep(); });
    m_submit = actionButton(t::kSubmit, bar);
    m_submit->setLoadingText(t::kSubmitting);
    m_submit->setOnPressed([this] { fireAndForget(submitIntegrationData(), t::kSubmit); });
    for (AppButton* button : {m_close, m_next, m_previous, m_submit})
        row->addWidget(button);
    return bar;
}

QCoro::Task<> UploadIntegrationDialog::show(QWidget* context) {
    OverlayHost* host = DialogCard::hostFor(context, t::kUploadTitle);
    if (!host)
        co_return;
    ModalOptions options;
    options.barrierDismissible = false;
    QCoro::Task<QVariant> shown = host->showModal(new UploadIntegrationDialog, std::move(options));
    co_await std::move(shown);
}

bool UploadIntegrationDialog::isShown(const Guard<UploadIntegrationDialog>& guard) const {
    return guard && isOpen();
}

QWidget* UploadIntegrationDialog::currentContent() const {
    return m_content->currentWidget();
}

QList<AppButton*> UploadIntegrationDialog::shownButtons() const {
    QList<AppButton*> shown;
    for (AppButton* button : {m_close, m_next, m_previous, m_submit})
        if (!button->isHidden())
            shown << button;
    return shown;
}

void UploadIntegrationDialog::refresh() {
    const IntegrationFileUpload::State& upload = m_upload->state();
    if (upload.uploading)
        m_content->setCurrentWidget(m_progressPage);
    else
        m_content->setCurrentWidget(m_step == 0 ? static_cast<QWidget*>(m_formArea) : m_filePage);
    m_formPage->showGames(m_games, m_gamesLoading, m_form.nestId);
    refreshImages();
    m_formPage->showErrors(m_errors);
    m_filePage->showState(upload.uploaded, m_selecting, m_fileName);
    m_progress->showProgress(upload.progress, upload.speed);

    const bool fileIdle = m_step == 1 && !upload.uploading;
    m_next->setVisible(m_step == 0);
    m_previous->setVisible(fileIdle);
    m_submit->setVisible(fileIdle && !m_form.serverUrl.isEmpty());
    m_submit->setLoading(m_submitting);
}

void UploadIntegrationDialog::refreshImages() {
    m_formPage->showImages(m_images, m_imagesLoading, m_form.nestId.has_value(), m_form.dockerImage);
}

QCoro::Task<> UploadIntegrationDialog::loadGames() {
    const Guard<UploadIntegrationDialog> guard(this);
    m_gamesLoading = true;
    refresh();
    try {
        QCoro::Task<QList<Game>> games = m_nests->getGames(0);
        QList<Game> loaded = co_await std::move(games);
        if (!guard)
            co_return;
        m_games = std::move(loaded);
    } catch (...) {
        if (!guard)
            co_return;
        m_gamesLoading = false;
        refresh();
        if (isShown(guard))
            ToastManager::showError(t::kLoadGamesFailed + errorText(std::current_exception()));
        co_return;
    }
    m_gamesLoading = false;
    refresh();
}

QCoro::Task<> UploadIntegrationDialog::loadDockerImages(qint64 gameId) {
    // Only the answer for the game chosen last may set the choices.
    const Guard<UploadIntegrationDialog> guard(this, m_imageLoads);
    m_imagesLoading = true;
    m_images.clear();
    m_form.dockerImage.clear();
    refreshImages();
    try {
        QCoro::Task<QList<QVariantMap>> images = m_eggs->getPackageDockerImages(gameId);
        QList<QVariantMap> loaded = co_await std::move(images);
        if (!guard)
            co_return;
        m_images = std::move(loaded);
    } catch (...) {
        // The API client has told the failure already.
        if (!guard)
            co_return;
        m_imagesLoading = false;
        refreshImages();
        co_return;
    }
    m_imagesLoading = false;
    if (!m_images.isEmpty())
        m_form.dockerImage = m_images.first().value(QStringLiteral("value")).toString();
    refreshImages();
}

void UploadIntegrationDialog::chooseGame(const QString& value) {
    bool parsed = false;
    const qint64 id = value.toLongLong(&parsed);
    m_form.nestId = parsed ? std::optional<qint64>(id) : std::nullopt;
    m_errors.remove(QStringLiteral("nestId"));
    if (parsed) {
        refresh();
        fireAndForget(loadDockerImages(id), t::kImageLabel);
        return;
    }
    m_imageLoads.invalidate();
    m_imagesLoading = false;
    m_images.clear();
    m_form.dockerImage.clear();
    refresh();
}

void UploadIntegrationDialog::chooseImage(const QString& value) {
    m_form.dockerImage = value;
    m_errors.remove(QStringLiteral("dockerImage"));
    refresh();
}

void UploadIntegrationDialog::textEdited(const QString& key) {
    if (m_errors.remove(key) > 0)
        m_formPage->showErrors(m_errors);
}

bool UploadIntegrationDialog::validateForm() {
    m_form.integrationName = m_formPage->text(QStringLiteral("integrationName"));
    m_form.gameVersion = m_formPage->text(QStringLiteral("gameVersion"));
    m_form.core = m_formPage->text(QStringLiteral("core"));
    m_form.clientUrl = m_formPage->text(QStringLiteral("clientUrl"));
    m_form.introduction = m_formPage->text(QStringLiteral("introduction"));
    m_errors = m_form.validate();
    refresh();
    return m_errors.isEmpty();
}

void UploadIntegrationDialog::nextStep() {
    if (m_step != 0 || !validateForm())
        return;
    m_step = 1;
    refresh();
}

void UploadIntegrationDialog::previousStep() {
    if (m_step != 1)
        return;
    m_step = 0;
    refresh();
}

QCoro::Task<> UploadIntegrationDialog::selectFile() {
    if (m_selecting)
        co_return;
    const Guard<UploadIntegrationDialog> guard(this);
    m_selecting = true;
    refresh();
    FilePickRequest request;
    request.extensions = {QStringLiteral("zip")};
    try {
        QCoro::Task<QString> picking = ImageFilePicker::instance().pickFile(this, request);
        const QString path = co_await std::move(picking);
        if (!isShown(guard))
            co_return;
        if (!path.isEmpty()) {
            m_filePath = path;
            m_fileName = QFileInfo(path).fileName();
            fireAndForget(uploadAfterPick(), t::kUploadTitle);
        }
    } catch (...) {
        if (!isShown(guard))
            co_return;
        ToastManager::showError(t::kPickFailed + errorText(std::current_exception()));
    }
    m_selecting = false;
    refresh();
}

QCoro::Task<> UploadIntegrationDialog::uploadAfterPick() {
    const Guard<UploadIntegrationDialog> guard(this);
    QCoro::Task<> pause = AppContext::current().clock().sleep(kUploadDelay);
    co_await std::move(pause);
    if (!isShown(guard))
        co_return;
    if (m_filePath.isEmpty()) {
        ToastManager::showError(t::kNoFileChosen);
        co_return;
    }
    QCoro::Task<> run = m_upload->run(m_filePath, m_fileName);
    co_await std::move(run);
}

void UploadIntegrationDialog::chooseAgain() {
    m_fileName.clear();
    m_filePath.clear();
    m_form.serverUrl.clear();
    m_upload->clearUploaded();
    refresh();
}

QCoro::Task<> UploadIntegrationDialog::submitIntegrationData() {
    if (m_submitting)
        co_return;
    const Guard<UploadIntegrationDialog> guard(this);
    m_submitting = true;
    refresh();
    try {
        QCoro::Task<> submitted = m_integrations->submitPackage(m_form);
        co_await std::move(submitted);
    } catch (...) {
        if (!isShown(guard))
            co_return;
        ToastManager::showError(t::kSubmitFailed + errorText(std::current_exception()));
        m_submitting = false;
        refresh();
        co_return;
    }
    if (!isShown(guard))
        co_return;
    ToastManager::showSuccess(t::kSubmitted);
    closeWith();
}

void UploadIntegrationDialog::closeDialog() {
    m_upload->cancel();
    closeWith();
}

void UploadIntegrationDialog::openTutorial() {
    LinkOpener::instance().open(AppContext::current().config().docsUrl + t::kTutorialPath);
}

} // namespace orvo
