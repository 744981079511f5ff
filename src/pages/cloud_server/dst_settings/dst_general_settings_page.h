#pragma once

#include "models/cloud_server/game_config.h"
#include "pages/cloud_server/dst_settings/dst_tab_page.h"

#include <QHash>
#include <QList>
#include <QWidget>

namespace orvo {

class DSTTextField;
class DstSelectorRow;

// The editor's "设置" tab: the cluster configuration's groups as rows of text fields and option
// steppers. Every setting keeps its loaded and its edited value, also those the tab does not
// show (switches, chip sets, selects without options), and travels back in getFormData.
class DSTGeneralSettingsPage : public QWidget, public DstTabPage {
    Q_OBJECT
public:
    // The list is read once, now.
    explicit DSTGeneralSettingsPage(QList<GameConfig> configs, QWidget* parent = nullptr);
    ~DSTGeneralSettingsPage() override;

    Json getFormData() override;
    bool hasUnsavedChanges() override;
    void markAsSaved() override;
    void resetToInitialValues() override;

    const QList<GameConfigGroup>& groups() const { return m_groups; }
    const QHash<QString, QString>& currentValues() const { return m_current; }
    // The shown controls of a setting: its text fields, its selector rows.
    QList<DSTTextField*> textFields(const QString& id) const { return m_fields.values(id); }
    QList<DstSelectorRow*> selectorRows(const QString& id) const { return m_selectors.values(id); }
    bool showsEmptyState() const { return m_groups.isEmpty(); }

    // The selector's arrows.
    void stepPrevious(const QString& id);
    void stepNext(const QString& id);

private:
    void initializeData();
    void buildView();
    QWidget* buildSettingWidget(const GameConfigSetting& setting, QWidget* parent);
    void updateValue(const QString& id, const QString& value);
    void syncTexts();
    const GameConfigSetting* findSetting(const QString& id) const;

    QList<GameConfig> m_configs;
    QList<GameConfigGroup> m_groups;
    Json m_unknown = Json::object();
    QHash<QString, QString> m_initial;
    QHash<QString, QString> m_current;
    QHash<QString, QString> m_texts; // the live text of every "input" setting
    QMultiHash<QString, DSTTextField*> m_fields;
    QMultiHash<QString, DstSelectorRow*> m_selectors;
};

} // namespace orvo
