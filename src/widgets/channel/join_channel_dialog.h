#pragma once

#include "foundation/guard.h"
#include "models/channel/channel_template.h"
#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <memory>
#include <optional>

class QAbstractButton;
class QVBoxLayout;

namespace orvo {

class ChannelTemplateApi;
class CreateChannelPage;
class JoinChannelPage;
class SelectChannelTemplatePage;

// The dialog's steps, in order.
enum class ChannelDialogState { Initial, SelectTemplate, Join, Create };

// The dialog through which the user gets a new server: the first step chooses between creating
// one (from a template, then named) and joining one by invitation link, code or server id. A join
// opens the joined server behind the dialog and leaves it on the join step; a creation closes it
// with true. Each step is built afresh on entry; the templates and the chosen one live here, so
// they survive moving between the steps, and load at most once per opening.
class JoinChannelDialog : public DialogCard {
    Q_OBJECT
public:
    static constexpr int kWidth = 600;

    explicit JoinChannelDialog(QWidget* parent = nullptr);
    ~JoinChannelDialog() override;

    // Opens the dialog over `context`'s window and completes when it closes: true only after a
    // server was created; false when it was closed any other way (or could not be opened).
    static QCoro::Task<bool> show(QWidget* context);
    // Opens the dialog; null when there is no overlay host.
    static JoinChannelDialog* open(QWidget* context);

    ChannelDialogState step() const { return m_step; }
    void setStep(ChannelDialogState step);

    const QList<ChannelTemplate>& templates() const { return m_templates; }
    const std::optional<QString>& selectedTemplateId() const { return m_selectedTemplateId; }
    bool isLoadingTemplates() const { return m_loading; }

    // First step.
    QAbstractButton* createOption() const { return m_createOption; }
    QAbstractButton* joinOption() const { return m_joinOption; }
    // The step shown, or null.
    JoinChannelPage* joinPage() const;
    SelectChannelTemplatePage* templatePage() const;
    CreateChannelPage* createPage() const;

    QAbstractButton* closeButton() const { return m_closeButton; }

public slots:
    // Closes without a result.
    void dismiss();

private:
    void clearStep();
    void buildInitial();
    void buildSelectTemplate();
    void buildJoin();
    void buildCreate();
    void place(QWidget* content, int width, int height);
    void handleTemplateSelect(const QString& templateId);
    void loadTemplates();
    QCoro::Task<> fetchTemplates();
    void updateTemplatePage();

    ChannelDialogState m_step = ChannelDialogState::Initial;
    QVBoxLayout* m_layout = nullptr;
    QPointer<QWidget> m_content;
    QAbstractButton* m_closeButton = nullptr;
    QAbstractButton* m_createOption = nullptr;
    QAbstractButton* m_joinOption = nullptr;

    std::unique_ptr<ChannelTemplateApi> m_templateApi;
    QList<ChannelTemplate> m_templates;
    bool m_loading = false;
    std::optional<QString> m_selectedTemplateId;
    bool m_loadDone = false;
};

} // namespace orvo
