#pragma once

#include "api/file/file_api.h"
#include "foundation/guard.h"
#include "models/cloud_server/game.h"
#include "models/cloud_server/upload_integration_form_data.h"
#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMap>
#include <QVariantMap>
#include <memory>

class QStackedWidget;
class QScrollArea;

namespace orvo {

class AppButton;
class CloudServerIntegrationApi;
class EggsApi;
class IntegrationFilePage;
class IntegrationFileUpload;
class IntegrationFormPage;
class IntegrationUploadProgress;
class NestsApi;

// Sharing an integration package, a modal dialog that a click outside does not close. Step 0
// describes the package (game, name, version, core, runtime image, client address, introduction),
// step 1 uploads its zip in pieces and submits the description with the stored file's address.
// Nothing survives the closing.
class UploadIntegrationDialog : public DialogCard {
    Q_OBJECT
public:
    // `calls` empty: FileApi's own piece and merge calls.
    explicit UploadIntegrationDialog(ChunkCalls calls = {}, QWidget* parent = nullptr);
    ~UploadIntegrationDialog() override;

    // Opens the dialog over `context`'s window and completes when it has closed.
    static QCoro::Task<> show(QWidget* context);

    int step() const { return m_step; }
    const UploadIntegrationFormData& form() const { return m_form; }
    const QMap<QString, QString>& errors() const { return m_errors; }
    bool isSubmitting() const { return m_submitting; }
    // The picked file's name, empty while none.
    QString selectedFileName() const { return m_fileName; }

    IntegrationFormPage* formPage() const { return m_formPage; }
    IntegrationFilePage* filePage() const { return m_filePage; }
    IntegrationUploadProgress* progressView() const { return m_progress; }
    IntegrationFileUpload* upload() const { return m_upload; }
    // The content now shown: the form page's scroll area, the file page or the progress view's page.
    QWidget* currentContent() const;
    AppButton* closeButton() const { return m_close; }
    AppButton* nextButton() const { return m_next; }
    AppButton* previousButton() const { return m_previous; }
    AppButton* submitButton() const { return m_submit; }
    // The action buttons now shown, left to right.
    QList<AppButton*> shownButtons() const;

private:
    QWidget* buildHeader();
    QWidget* buildButtons();
    void refresh();
    void refreshImages();

    QCoro::Task<> loadGames();
    QCoro::Task<> loadDockerImages(qint64 gameId);
    void chooseGame(const QString& value);
    void chooseImage(const QString& value);
    void textEdited(const QString& key);
    bool validateForm();
    void nextStep();
    void previousStep();
    QCoro::Task<> selectFile();
    QCoro::Task<> uploadAfterPick();
    void chooseAgain();
    QCoro::Task<> submitIntegrationData();
    void closeDialog();
    void openTutorial();
    // The dialog still lives and has not started closing.
    bool isShown(const Guard<UploadIntegrationDialog>& guard) const;

    std::unique_ptr<NestsApi> m_nests;
    std::unique_ptr<EggsApi> m_eggs;
    std::unique_ptr<CloudServerIntegrationApi> m_integrations;

    UploadIntegrationFormData m_form;
    QMap<QString, QString> m_errors;
    int m_step = 0;
    QList<Game> m_games;
    bool m_gamesLoading = true;
    QList<QVariantMap> m_images;
    bool m_imagesLoading = false;
    Generation m_imageLoads;
    QString m_fileName;
    QString m_filePath;
    bool m_selecting = false;
    bool m_submitting = false;

    IntegrationFileUpload* m_upload = nullptr;
    QStackedWidget* m_content = nullptr;
    QScrollArea* m_formArea = nullptr;
    IntegrationFormPage* m_formPage = nullptr;
    IntegrationFilePage* m_filePage = nullptr;
    QWidget* m_progressPage = nullptr;
    IntegrationUploadProgress* m_progress = nullptr;
    AppButton* m_close = nullptr;
    AppButton* m_next = nullptr;
    AppButton* m_previous = nullptr;
    AppButton* m_submit = nullptr;
};

} // namespace orvo
