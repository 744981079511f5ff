#pragma once

#include "models/cloud_server/game_config.h"
#include "pages/cloud_server/dst_settings/dst_tab_page.h"

#include <QHash>
#include <QList>
#include <QWidget>

class QScrollArea;

namespace orvo {

class DSTSettingRow;
class DSTTab;

// A world tab of the editor ("森林", "洞穴"): its rules and its generation configuration under two
// sub-tabs, every setting a tile stepped through its option keys. One pair of value maps serves
// both configurations, so an id in both shares its value.
class DSTDynamicSettingsPage : public QWidget, public DstTabPage {
    Q_OBJECT
public:
    // The list is read once, now.
    DSTDynamicSettingsPage(QList<GameConfig> configs, QString rulesId, QString generationId,
                           QString rulesLabel, QString generationLabel, QWidget* parent = nullptr);
    ~DSTDynamicSettingsPage() override;

    Json getFormData() override;
    bool hasUnsavedChanges() override;
    void markAsSaved() override;
    void resetToInitialValues() override;

    int selectedSubTab() const { return m_subTab; }
    void selectSubTab(int index);
    const QHash<QString, QString>& currentValues() const { return m_current; }
    // The shown sub-tab's tiles, in order.
    const QList<DSTSettingRow*>& tiles() const { return m_tiles; }
    QScrollArea* scrollArea() const { return m_scroll; }
    bool showsEmptyState() const;

    void handlePrevious(const QString& id);
    void handleNext(const QString& id);

private:
    void initializeData();
    void buildContent();
    void updateValue(const QString& id, const QString& value);
    const GameConfigSetting* findSetting(const QString& id) const;
    const QList<GameConfigGroup>& shownGroups() const;

    QString m_rulesId;
    QString m_generationId;
    std::optional<GameConfig> m_rules;
    std::optional<GameConfig> m_generation;
    QList<GameConfigGroup> m_rulesGroups;
    QList<GameConfigGroup> m_generationGroups;
    QHash<QString, QString> m_initial;
    QHash<QString, QString> m_current;
    int m_subTab = 0;
    DSTTab* m_rulesTab = nullptr;
    DSTTab* m_generationTab = nullptr;
    QScrollArea* m_scroll = nullptr;
    QList<DSTSettingRow*> m_tiles;
};

} // namespace orvo
