#pragma once

#include "api/cloud_server/cloud_server_setting_api.h"
#include "models/cloud_server/game_config.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <array>

class QLabel;
class QStackedWidget;

namespace orvo {

class DSTDynamicSettingsPage;
class DSTGeneralSettingsPage;
class DSTSaveButton;
class DSTTab;
class DstTabPage;

// The themed editor of a DoNotStarveTogether server: "设置" (the cluster configuration), "森林"
// and "洞穴" (each world's rules and generation) on a wooden board, one save for the shown tab.
// Only the shown tab's page exists: leaving a tab drops its edits, after asking when there are
// any.
class DSTSettingsPage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString serverId READ serverId CONSTANT)
public:
    explicit DSTSettingsPage(const QString& serverId, QWidget* parent = nullptr);
    ~DSTSettingsPage() override;

    const QString& serverId() const { return m_serverId; }

    enum class View { Loading, Error, Content };
    View view() const;
    const QString& errorText() const { return m_errorText; }
    bool isSaving() const { return m_saving; }
    // A question (unsaved edits, the save) is open.
    bool isAsking() const { return m_asking; }
    const QList<GameConfig>& configs() const { return m_configs; }
    int currentTab() const { return m_currentTab; }

    // The tab pages; null while not shown.
    DSTGeneralSettingsPage* clusterPage() const;
    DSTDynamicSettingsPage* forestPage() const;
    DSTDynamicSettingsPage* cavesPage() const;
    DSTTab* tab(int index) const { return m_tabs[size_t(index)]; }
    DSTSaveButton* saveButton() const { return m_saveButton; }

    // As a click on tab `index`, the save button and "重新加载" do.
    void handleTabTap(int index);
    void save();
    void reload();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QCoro::Task<> loadGameConfig();
    QCoro::Task<> checkAndSwitch(int index);
    QCoro::Task<> saveGameConfig();
    QCoro::Task<> performSave();
    DstTabPage* tabPage(int index) const;
    void showTabPage();
    void dropTabPage();
    void takeOverSaved(const Json& saved);
    void refresh();

    QString m_serverId;
    CloudServerSettingApi m_api;
    QList<GameConfig> m_configs;
    bool m_loading = true;
    bool m_saving = false;
    bool m_asking = false;
    bool m_failed = false;
    QString m_errorText;
    int m_currentTab = 0;

    std::array<DSTTab*, 3> m_tabs{};
    QStackedWidget* m_panel = nullptr;
    QLabel* m_errorLabel = nullptr;
    QStackedWidget* m_content = nullptr;
    QPointer<DSTGeneralSettingsPage> m_cluster;
    QPointer<DSTDynamicSettingsPage> m_forest;
    QPointer<DSTDynamicSettingsPage> m_caves;
    DSTSaveButton* m_saveButton = nullptr;
    QWidget* m_saveRow = nullptr;
};

} // namespace orvo
