#include "pages/cloud_server/dst_settings/dst_general_settings_page.h"

#include "pages/cloud_server/dst_settings/dst_form_data.h"
#include "pages/cloud_server/dst_settings/dst_selector_row.h"
#include "pages/cloud_server/dst_settings/texts.h"
#include "widgets/cloud_server/dst/dst_painters.h"
#include "widgets/cloud_server/dst/dst_palette.h"
#include "widgets/cloud_server/dst/dst_section_title.h"
#include "widgets/cloud_server/dst/dst_text_field.h"
#include "widgets/thin_scroll_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace orvo {

namespace {

const QString kClusterId = QStringLiteral("cluster");

QLabel* creamText(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(dst::dstFont(14, QFont::Normal, 0));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, dst::kCream);
    label->setPalette(palette);
    return label;
}

} // namespace

DSTGeneralSettingsPage::DSTGeneralSettingsPage(QList<GameConfig> configs, QWidget* parent)
    : QWidget(parent), m_configs(std::move(configs)) {
    initializeData();
    buildView();
}

DSTGeneralSettingsPage::~DSTGeneralSettingsPage() = default;

void DSTGeneralSettingsPage::initializeData() {
    if (const GameConfig* cluster = findConfig(m_configs, kClusterId)) {
        m_groups = cluster->config;
        m_unknown = cluster->unknown;
    }
    for (const GameConfigGroup& group : m_groups)
        for (const GameConfigSetting& setting : group.settings) {
            m_initial.insert(setting.id, setting.defaultValue);
            m_current.insert(setting.id, setting.defaultValue);
            if (setting.component == u"input")
                m_texts.insert(setting.id, setting.defaultValue);
        }
}

void DSTGeneralSettingsPage::buildView() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    if (m_groups.isEmpty()) {
        root->addWidget(creamText(texts::kDstNoClusterData, this));
        return;
    }
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    useThinScrollBars(scroll);
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 12, 0);
    layout->setSpacing(0);
    for (const GameConfigGroup& group : m_groups) {
        layout->addWidget(new DSTSectionTitle(group.groupName, column));
        layout->addSpacing(12);
        for (const GameConfigSetting& setting : group.settings) {
            if (QWidget* row = buildSettingWidget(setting, column))
                layout->addWidget(row, 0, Qt::AlignHCenter);
            layout->addSpacing(12);
        }
    }
    layout->addStretch();
    scroll->setWidget(column);
    column->setAutoFillBackground(false); // the scroll area turned it on: the board shows through
    root->addWidget(scroll);
}

QWidget* DSTGeneralSettingsPage::buildSettingWidget(const GameConfigSetting& setting, QWidget* parent) {
    const QString id = setting.id;
    if (setting.component == u"input") {
        auto* row = new DstHoverBand(parent);
        row->addLead(setting.title, setting.desc);
        auto* field = new DSTTextField(m_texts.value(id), row->line()->parentWidget());
        row->line()->addWidget(field, 1, Qt::AlignVCenter);
        connect(field, &DSTTextField::edited, this, [this, id, field](const QString& text) {
            m_texts.insert(id, text);
            for (DSTTextField* other : m_fields.values(id))
                if (other != field)
                    other->setText(text);
        });
        m_fields.insert(id, field);
        return row;
    }
    if (setting.component == u"select" && setting.options && !setting.options->isEmpty()) {
        auto* row = new DstSelectorRow(
            setting, [this, id] { stepPrevious(id); }, [this, id] { stepNext(id); }, parent);
        row->showValue(m_current.value(id, setting.defaultValue));
        m_selectors.insert(id, row);
        return row;
    }
    return nullptr; // shown nowhere, sent back as loaded
}

const GameConfigSetting* DSTGeneralSettingsPage::findSetting(const QString& id) const {
    for (const GameConfigGroup& group : m_groups)
        for (const GameConfigSetting& setting : group.settings)
            if (setting.id == id && setting.component == u"select" && setting.options)
                return &setting;
    return nullptr;
}

void DSTGeneralSettingsPage::stepPrevious(const QString& id) {
    const GameConfigSetting* setting = findSetting(id);
    if (!setting)
        return;
    const QList<GameConfigOption>& options = *setting->options;
    const QString value = m_current.value(id, setting->defaultValue);
    qsizetype index = -1;
    for (qsizetype i = 0; i < options.size() && index < 0; ++i)
        if (options[i].key == value)
            index = i;
    if (index > 0)
        updateValue(id, options[index - 1].key);
}

void DSTGeneralSettingsPage::stepNext(const QString& id) {
    const GameConfigSetting* setting = findSetting(id);
    if (!setting)
        return;
    const QList<GameConfigOption>& options = *setting->options;
    const QString value = m_current.value(id, setting->defaultValue);
    qsizetype index = -1;
    for (qsizetype i = 0; i < options.size() && index < 0; ++i)
        if (options[i].key == value)
            index = i;
    if (index < options.size() - 1)
        updateValue(id, options[index + 1].key); // from no match: the first option
}

void DSTGeneralSettingsPage::updateValue(const QString& id, const QString& value) {
    m_current.insert(id, value);
    for (DstSelectorRow* row : m_selectors.values(id))
        row->showValue(value);
}

void DSTGeneralSettingsPage::syncTexts() {
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it)
        m_current.insert(it.key(), it.value());
}

Json DSTGeneralSettingsPage::getFormData() {
    syncTexts();
    const GameConfig* cluster = findConfig(m_configs, kClusterId);
    const QString path = cluster ? cluster->configPath : texts::kDstClusterPath;
    return dstConfigFormData(kClusterId, texts::kDstClusterName, path, m_groups, m_current, m_unknown);
}

bool DSTGeneralSettingsPage::hasUnsavedChanges() {
    syncTexts();
    for (auto it = m_current.cbegin(); it != m_current.cend(); ++it)
        if (m_initial.value(it.key()) != it.value())
            return true;
    return false;
}

void DSTGeneralSettingsPage::markAsSaved() {
    syncTexts();
    m_initial = m_current;
}

void DSTGeneralSettingsPage::resetToInitialValues() {
    for (auto it = m_initial.cbegin(); it != m_initial.cend(); ++it) {
        m_current.insert(it.key(), it.value());
        if (m_texts.contains(it.key())) {
            m_texts.insert(it.key(), it.value());
            for (DSTTextField* field : m_fields.values(it.key()))
                field->setText(it.value());
        }
        for (DstSelectorRow* row : m_selectors.values(it.key()))
            row->showValue(it.value());
    }
}

} // namespace orvo
