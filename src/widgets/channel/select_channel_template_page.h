#pragma once

#include "models/channel/channel_template.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QAbstractButton;
class QPropertyAnimation;
class QScrollArea;

namespace orvo {

class DialogButton;

// The template step of the join-or-create dialog: the templates to choose from on the left, the
// chosen one's groups and sub-channels and the three template roles on the right. The list and
// the selection belong to the dialog, which hands them in again whenever they change.
class SelectChannelTemplatePage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 915;
    static constexpr int kHeight = 700;

    SelectChannelTemplatePage(std::function<void()> onBack, std::function<void()> onSelect,
                              QList<ChannelTemplate> templates, std::optional<QString> selectedTemplateId,
                              std::function<void(const QString&)> onTemplateSelect, bool isLoading,
                              QWidget* parent = nullptr);
    ~SelectChannelTemplatePage() override;

    // The dialog's state again; a new selection scrolls the structure column back to its top.
    void setState(QList<ChannelTemplate> templates, std::optional<QString> selectedTemplateId,
                  bool isLoading);

    // The template whose structure is shown: the selected one, or the first when none matches.
    const ChannelTemplate* displayedTemplate() const;
    QList<QAbstractButton*> templateButtons() const;
    QWidget* skeleton() const { return m_skeleton; }
    QWidget* structurePanel() const { return m_structure; }
    QScrollArea* structureColumn() const { return m_right; }
    DialogButton* selectButton() const { return m_select; }
    DialogButton* backButton() const { return m_back; }
    QAbstractButton* closeButton() const { return m_closeButton; }
    QPropertyAnimation* scrollBack() const { return m_scrollBack; }

signals:
    void closeRequested();

private:
    void rebuildBody();

    std::function<void()> m_onBack;
    std::function<void()> m_onSelect;
    std::function<void(const QString&)> m_onTemplateSelect;
    QList<ChannelTemplate> m_templates;
    std::optional<QString> m_selected;
    std::optional<QString> m_lastSeen;
    bool m_loading = false;

    QWidget* m_body = nullptr;
    QPointer<QWidget> m_bodyContent;
    QWidget* m_skeleton = nullptr;
    QWidget* m_structure = nullptr;
    QScrollArea* m_left = nullptr;
    QScrollArea* m_right = nullptr;
    DialogButton* m_select = nullptr;
    DialogButton* m_back = nullptr;
    QAbstractButton* m_closeButton = nullptr;
    QPropertyAnimation* m_scrollBack = nullptr;
};

} // namespace orvo
