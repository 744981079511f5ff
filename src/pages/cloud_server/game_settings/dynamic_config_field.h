#pragma once

#include "models/cloud_server/game_config_setting.h"
#include "pages/cloud_server/game_settings/config_rule_validator.h"
#include "pages/cloud_server/game_settings/config_value.h"

#include <QList>
#include <QStringList>
#include <QWidget>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace orvo {

class AppSwitch;
class AppTextField;
class DropdownField;
class ToggleChip;

// The form control of one setting: its title and description and the control its component
// names ("switch", "input", "select", "select_box"; any other shows title and description only).
// The page owns the value; the field owns an input's editing text and the message of its failed
// rule, and reports new values and validity.
class DynamicConfigField : public QWidget {
    Q_OBJECT
public:
    DynamicConfigField(GameConfigSetting setting, ConfigValue currentValue, QWidget* parent = nullptr);

    const GameConfigSetting& setting() const { return m_setting; }
    // The page's value changed: the switch, the select and the chips follow at once; an input
    // keeps the text being edited.
    void setCurrentValue(const ConfigValue& value);
    const std::optional<QString>& message() const { return m_message; }

    // The controls, null when the component has none of that kind.
    AppSwitch* switchControl() const { return m_switch; }
    AppTextField* textField() const { return m_input; }
    DropdownField* dropdown() const { return m_dropdown; }
    const QList<ToggleChip*>& chips() const { return m_chips; }

signals:
    void changed(const orvo::ConfigValue& value);
    void validationChanged(bool valid);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildSwitch(QVBoxLayout* column);
    void buildInput(QVBoxLayout* column);
    void buildSelect(QVBoxLayout* column);
    void buildSelectBox(QVBoxLayout* column);
    void afterFirstFrame();
    bool validateInput();
    void onInputChanged(const QString& text);
    void toggleChip(const QString& key);
    QStringList selection() const;
    void showValue();
    void applyColors();

    GameConfigSetting m_setting;
    ConfigValue m_value;
    ConfigRuleValidator m_validator;
    std::optional<QString> m_message;
    bool m_firstFrameQueued = false;

    QLabel* m_title = nullptr;
    QLabel* m_desc = nullptr;
    QLabel* m_messageLabel = nullptr; // an input's failed rule, a required select box left empty
    QLabel* m_switchLabel = nullptr;
    AppSwitch* m_switch = nullptr;
    AppTextField* m_input = nullptr;
    DropdownField* m_dropdown = nullptr;
    QList<ToggleChip*> m_chips;
};

} // namespace orvo
