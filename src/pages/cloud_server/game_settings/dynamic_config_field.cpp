#include "pages/cloud_server/game_settings/dynamic_config_field.h"

#include "pages/cloud_server/game_settings/measured_label.h"
#include "pages/cloud_server/game_settings/texts.h"
#include "pages/cloud_server/game_settings/toggle_chip.h"
#include "theme/theme_helper.h"
#include "widgets/flow_layout.h"
#include "widgets/form/app_switch.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/dropdown_field.h"
#include "widgets/form/theme_watch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace orvo {

namespace {

QLabel* plainLabel(const QString& text, int pixelSize, bool bold, QWidget* parent) {
    auto* label = new MeasuredLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

void setTextColor(QLabel* label, const QColor& color) {
    if (!label)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

bool isSwitchOn(const ConfigValue& value) {
    if (const bool* b = std::get_if<bool>(&value))
        return *b;
    return std::get<QString>(value).toLower() == QStringLiteral("true");
}

bool isTrue(const std::optional<bool>& rule) {
    return rule.value_or(false);
}

} // namespace

DynamicConfigField::DynamicConfigField(GameConfigSetting setting, ConfigValue currentValue, QWidget* parent)
    : QWidget(parent), m_setting(std::move(setting)), m_value(std::move(currentValue)),
      m_validator(m_setting.rules) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 24);
    column->setSpacing(0);
    m_title = plainLabel(m_setting.title, 13, true, this);
    column->addWidget(m_title);
    if (!m_setting.desc.isEmpty()) {
        column->addSpacing(4);
        m_desc = plainLabel(m_setting.desc, 11, false, this);
        column->addWidget(m_desc);
    }
    const QString& component = m_setting.component;
    if (component == u"switch")
        buildSwitch(column);
    else if (component == u"input")
        buildInput(column);
    else if (component == u"select" && m_setting.options)
        buildSelect(column);
    else if (component == u"select_box" && m_setting.options)
        buildSelectBox(column);
    applyColors();
    followTheme(this, [this] { applyColors(); });
}

void DynamicConfigField::buildSwitch(QVBoxLayout* column) {
    column->addSpacing(8);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    m_switchLabel = plainLabel(QString(), 13, false, this);
    m_switch = new AppSwitch(this);
    row->addWidget(m_switchLabel);
    row->addWidget(m_switch);
    row->addStretch();
    column->addLayout(row);
    connect(m_switch, &AppSwitch::changed, this, [this](bool on) { emit changed(ConfigValue(on)); });
    showValue();
}

void DynamicConfigField::buildInput(QVBoxLayout* column) {
    column->addSpacing(8);
    m_input = new AppTextField(this);
    m_input->setHintText(texts::kConfigInputHint + m_setting.title);
    m_input->setText(configFieldText(m_value));
    // Only a hint for on-screen keyboards: typing is never restricted, the rules judge the text.
    Qt::InputMethodHints hints = Qt::ImhNone;
    if (m_setting.rules && isTrue(m_setting.rules->integer))
        hints = Qt::ImhFormattedNumbersOnly;
    else if (m_setting.rules && m_setting.rules->url)
        hints = Qt::ImhUrlCharactersOnly;
    if (QLineEdit* line = m_input->lineEdit())
        line->setInputMethodHints(hints);
    column->addWidget(m_input);
    m_messageLabel = plainLabel(QString(), 11, false, this);
    m_messageLabel->hide();
    column->addSpacing(4);
    column->addWidget(m_messageLabel);
    connect(m_input, &AppTextField::changed, this, &DynamicConfigField::onInputChanged);
}

void DynamicConfigField::buildSelect(QVBoxLayout* column) {
    column->addSpacing(8);
    m_dropdown = new DropdownField(this);
    DropdownOptions options;
    for (const GameConfigOption& option : *m_setting.options)
        options.append(DropdownOption{option.value, option.key});
    m_dropdown->setOptions(options);
    column->addWidget(m_dropdown);
    connect(m_dropdown, &DropdownField::changed, this,
            [this](const QString& key) { emit changed(ConfigValue(key)); });
    showValue();
}

void DynamicConfigField::buildSelectBox(QVBoxLayout* column) {
    column->addSpacing(8);
    auto* box = new QWidget(this);
    auto* flow = new FlowLayout(box, 16, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const GameConfigOption& option : *m_setting.options) {
        auto* chip = new ToggleChip(option.value, box);
        const QString key = option.key;
        connect(chip, &ToggleChip::toggled, this, [this, key] { toggleChip(key); });
        flow->addWidget(chip);
        m_chips.append(chip);
    }
    column->addWidget(box);
    m_messageLabel = plainLabel(QString(), 11, false, this);
    column->addSpacing(4);
    column->addWidget(m_messageLabel);
    showValue();
}

void DynamicConfigField::setCurrentValue(const ConfigValue& value) {
    if (m_value == value)
        return;
    m_value = value;
    showValue();
}

void DynamicConfigField::showValue() {
    if (m_switch) {
        const bool on = isSwitchOn(m_value);
        m_switch->setChecked(on);
        m_switchLabel->setText(on ? texts::kConfigSwitchOn : texts::kConfigSwitchOff);
    }
    if (m_dropdown) {
        const QString key = configFieldText(m_value);
        const DropdownOptions& options = m_dropdown->options();
        const bool known = std::any_of(options.begin(), options.end(),
                                       [&key](const DropdownOption& o) { return o.value == key; });
        if (known)
            m_dropdown->setValue(key);
        else
            m_dropdown->setValue(options.isEmpty() ? std::nullopt
                                                   : std::optional<QString>(options.first().value));
    }
    if (!m_chips.isEmpty() || (m_setting.component == u"select_box" && m_messageLabel)) {
        const QStringList selected = selection();
        for (int i = 0; i < m_chips.size(); ++i)
            m_chips[i]->setSelected(selected.contains(m_setting.options->at(i).key));
        const bool emptyRequired = m_setting.rules && isTrue(m_setting.rules->required) && selected.isEmpty();
        m_messageLabel->setText(emptyRequired ? m_setting.title + texts::kConfigRequiredSuffix : QString());
        m_messageLabel->setVisible(emptyRequired);
    }
}

void DynamicConfigField::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_firstFrameQueued)
        return;
    m_firstFrameQueued = true;
    // After the first frame, and only while the field still exists: the timer belongs to it.
    QTimer::singleShot(0, this, &DynamicConfigField::afterFirstFrame);
}

void DynamicConfigField::afterFirstFrame() {
    if (m_input) {
        validateInput();
        return;
    }
    if (m_dropdown && m_dropdown->value() && *m_dropdown->value() != configFieldText(m_value))
        emit changed(ConfigValue(*m_dropdown->value()));
}

bool DynamicConfigField::validateInput() {
    const std::optional<QString> message = m_validator.validate(m_setting.title, m_input->text());
    if (message != m_message) {
        m_message = message;
        m_messageLabel->setText(message.value_or(QString()));
        m_messageLabel->setVisible(message.has_value());
        m_input->setError(message.has_value());
    }
    emit validationChanged(!message);
    return !message;
}

void DynamicConfigField::onInputChanged(const QString& text) {
    if (validateInput())
        emit changed(ConfigValue(text));
}

QStringList DynamicConfigField::selection() const {
    QStringList selected;
    const QString text = configFieldText(m_value);
    if (text.isEmpty())
        return selected;
    for (const QString& part : text.split(u','))
        if (!selected.contains(part))
            selected.append(part);
    return selected;
}

void DynamicConfigField::toggleChip(const QString& key) {
    QStringList selected = selection();
    if (selected.contains(key))
        selected.removeAll(key);
    else
        selected.append(key);
    emit changed(ConfigValue(selected.join(u',')));
    emit validationChanged(!(m_setting.rules && isTrue(m_setting.rules->required) && selected.isEmpty()));
}

void DynamicConfigField::applyColors() {
    setTextColor(m_title, ThemeHelper::textColor());
    setTextColor(m_desc, ThemeHelper::secondaryTextColor());
    setTextColor(m_switchLabel, ThemeHelper::textColor());
    setTextColor(m_messageLabel, ThemeHelper::errorColor());
}

} // namespace orvo
