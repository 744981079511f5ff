#pragma once

#include "api/cloud_server/servers_api.h"
#include "models/cloud_server/startup_variable.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QWidget>

class QGridLayout;
class QStackedWidget;

namespace orvo {

class AppTextField;
class DropdownField;
class Spinner;
class WideWindowWatch;

// The startup variables of one server, under the heading "启动命令参数": one card per variable
// with a drop-down when its rules list choices, else a text field; each change is saved at once,
// one variable per request (a drop-down on the pick, a field when it loses the focus with a text
// other than the saved one). A refused save puts the saved value back. Cards stand in pairs when
// the window is wider than 1200 px.
class LaunchArgsCard : public QWidget {
    Q_OBJECT
public:
    explicit LaunchArgsCard(QString serverId, QWidget* parent = nullptr);
    ~LaunchArgsCard() override;

    // Loads again when the id differs.
    void setServerId(const QString& serverId);

    const QList<StartupVariable>& variables() const { return m_variables; }
    bool isLoading() const { return m_loading; }
    bool isSaving(const QString& key) const { return m_saving.value(key); }
    AppTextField* field(const QString& key) const;
    DropdownField* dropdown(const QString& key) const;
    // The cards side by side in pairs.
    bool standsInPairs() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct VariableView {
        QWidget* card = nullptr;
        Spinner* spinner = nullptr;
        AppTextField* field = nullptr;
        DropdownField* dropdown = nullptr;
    };

    QCoro::Task<> _loadStartupVariables();
    void _updateVariableValue(const QString& key, const QString& text);
    void _updateAndSaveDropdownValue(const QString& key, const QString& value);
    void _onVariableFocusChange(const QString& key);
    QCoro::Task<> _saveStartupVariable(QString key, QString value);

    void rebuild();
    void placeCards();
    void refreshVariable(const QString& key);
    QWidget* buildVariableCard(const StartupVariable& variable);

    QString m_serverId;
    ServersApi m_api;
    QList<StartupVariable> m_variables;
    bool m_loading = false;
    QHash<QString, QString> m_current;
    QHash<QString, QString> m_saved;
    QHash<QString, bool> m_saving;
    QHash<QString, VariableView> m_views;

    QStackedWidget* m_pages = nullptr;
    QWidget* m_cards = nullptr;
    QGridLayout* m_grid = nullptr;
    WideWindowWatch* m_watch = nullptr;
};

} // namespace orvo
