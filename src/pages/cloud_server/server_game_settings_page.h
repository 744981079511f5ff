#pragma once

#include "api/cloud_server/cloud_server_setting_api.h"
#include "models/cloud_server/game_config_group.h"
#include "pages/cloud_server/game_settings/config_value.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QListView;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QVariantAnimation;

namespace orvo {

class AppButton;
class CustomTooltip;
class DynamicConfigField;
class GameSettingsSkeleton;
class GameSettingsTabStrip;
class SettingSearchModel;

// The generic editor of a hosted server's game configuration: the groups of all its configuration
// files as one row of tabs, one field per setting, a search over titles and descriptions that
// jumps to a setting, and one save button that posts every value back. Values and validity live
// here; only the shown tab's fields exist.
class ServerGameSettingsPage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString serverId READ serverId CONSTANT)
public:
    explicit ServerGameSettingsPage(const QString& serverId, QWidget* parent = nullptr);
    ~ServerGameSettingsPage() override;

    const QString& serverId() const { return m_serverId; }

    enum class View { Loading, Error, Empty, Form };
    View view() const;
    const QString& errorText() const { return m_errorText; }
    const QList<GameConfigGroup>& groups() const { return m_groups; }
    const QHash<QString, ConfigValue>& formValues() const { return m_formValues; }
    bool isFormValid() const { return m_formValidCache; }
    bool isSaving() const { return m_saving; }
    AppButton* saveButton() const { return m_saveButton; }

    int currentTab() const { return m_currentTab; }
    void selectTab(int index);
    GameSettingsTabStrip* tabStrip() const { return m_tabStrip; }
    // The fields of the shown tab, in the group's order.
    const QList<DynamicConfigField*>& shownFields() const { return m_fields; }
    QScrollArea* tabView() const { return m_tabView; }

    bool isSearchOpen() const { return m_searchOpen; }
    void toggleSearch();
    QLineEdit* searchInput() const { return m_searchInput; }
    const SettingSearchModel& searchResults() const { return *m_results; }
    QListView* resultsView() const { return m_resultsView; }
    bool showsNotFound() const;
    void navigateToSetting(int row);

    // As the save button does; nothing while the form is invalid or a save runs.
    void save();

private:
    QCoro::Task<> loadGameConfig();
    QCoro::Task<> saveSettings();
    void buildForm();
    void initFormValues();
    void showTab(int index);
    void buildFields();
    void updateFormValue(const QString& id, const ConfigValue& value);
    void updateFormValidation(const QString& id, bool valid);
    void onSearchChanged(const QString& text);
    void buildSearchIndex();
    void performSearch();
    void clearSearch();
    void scrollToField(const QString& id);
    void refresh();
    void refreshSearch();
    void showSearchToggle();
    void applyColors();

    QString m_serverId;
    CloudServerSettingApi m_api;

    QList<GameConfigGroup> m_groups;
    QHash<QString, ConfigValue> m_formValues;
    QHash<QString, bool> m_formValidity;
    bool m_formValidCache = true;
    bool m_loading = true;
    QString m_errorText;
    bool m_hasError = false;
    bool m_saving = false;
    int m_currentTab = 0;
    QHash<int, int> m_tabScroll; // vertical offsets by tab index
    bool m_searchOpen = false;
    QString m_query;
    bool m_searched = false;
    struct SearchEntry {
        int tab;
        int index;     // in its group
        QString title; // case-folded
        QString desc;  // case-folded
    };
    QList<SearchEntry> m_searchIndex;

    QStackedWidget* m_body = nullptr;
    GameSettingsSkeleton* m_skeleton = nullptr;
    QLabel* m_errorLabel = nullptr;
    QWidget* m_form = nullptr;
    QWidget* m_searchBox = nullptr;
    QWidget* m_searchGap = nullptr;
    QWidget* m_resultsGap = nullptr;
    QLineEdit* m_searchInput = nullptr;
    QToolButton* m_clearButton = nullptr;
    QWidget* m_resultsBox = nullptr;
    QListView* m_resultsView = nullptr;
    SettingSearchModel* m_results = nullptr;
    QWidget* m_notFoundBox = nullptr;
    QLabel* m_notFoundLabel = nullptr;
    QScrollArea* m_stripScroll = nullptr;
    GameSettingsTabStrip* m_tabStrip = nullptr;
    QToolButton* m_searchToggle = nullptr;
    CustomTooltip* m_searchTip = nullptr;
    QScrollArea* m_tabView = nullptr;
    QList<DynamicConfigField*> m_fields;
    QHash<QString, QPointer<DynamicConfigField>> m_fieldKeys; // the field a jump reaches, by id
    AppButton* m_saveButton = nullptr;
    QVariantAnimation* m_searchAnimation = nullptr;
    QVariantAnimation* m_scrollAnimation = nullptr;
};

} // namespace orvo
