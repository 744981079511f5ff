#include "pages/cloud_server/dst_settings/dst_dynamic_settings_page.h"

#include "pages/cloud_server/dst_settings/dst_form_data.h"
#include "pages/cloud_server/dst_settings/dst_tile_grid.h"
#include "pages/cloud_server/dst_settings/texts.h"
#include "widgets/cloud_server/dst/dst_painters.h"
#include "widgets/cloud_server/dst/dst_palette.h"
#include "widgets/cloud_server/dst/dst_section_title.h"
#include "widgets/cloud_server/dst/dst_setting_row.h"
#include "widgets/cloud_server/dst/dst_tab.h"
#include "widgets/thin_scroll_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace orvo {

namespace {

QLabel* creamText(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("emptyState"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(dst::dstFont(14, QFont::Normal, 0));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, dst::kCream);
    label->setPalette(palette);
    return label;
}

std::optional<GameConfig> configOf(const QList<GameConfig>& configs, const QString& id) {
    const GameConfig* found = findConfig(configs, id);
    return found ? std::optional<GameConfig>(*found) : std::nullopt;
}

} // namespace

DSTDynamicSettingsPage::DSTDynamicSettingsPage(QList<GameConfig> configs, QString rulesId,
                                               QString generationId, QString rulesLabel,
                                               QString generationLabel, QWidget* parent)
    : QWidget(parent), m_rulesId(std::move(rulesId)), m_generationId(std::move(generationId)),
      m_rules(configOf(configs, m_rulesId)), m_generation(configOf(configs, m_generationId)) {
    initializeData();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(12);
    auto* tabs = new QHBoxLayout;
    tabs->setSpacing(8);
    tabs->addStretch();
    m_rulesTab = new DSTTab(
        std::move(rulesLabel), true, [this] { selectSubTab(0); }, 140, this);
    m_generationTab = new DSTTab(
        std::move(generationLabel), false, [this] { selectSubTab(1); }, 140, this);
    for (DSTTab* tab : {m_rulesTab, m_generationTab}) {
        tab->setFixedHeight(45);
        tabs->addWidget(tab);
    }
    tabs->addStretch();
    root->addLayout(tabs);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    useThinScrollBars(m_scroll);
    root->addWidget(m_scroll, 1);
    buildContent();
}

DSTDynamicSettingsPage::~DSTDynamicSettingsPage() = default;

void DSTDynamicSettingsPage::initializeData() {
    if (m_rules)
        m_rulesGroups = m_rules->config;
    if (m_generation)
        m_generationGroups = m_generation->config;
    for (const QList<GameConfigGroup>* groups : {&m_rulesGroups, &m_generationGroups})
        for (const GameConfigGroup& group : *groups)
            for (const GameConfigSetting& setting : group.settings) {
                m_initial.insert(setting.id, setting.defaultValue);
                m_current.insert(setting.id, setting.defaultValue);
            }
}

const QList<GameConfigGroup>& DSTDynamicSettingsPage::shownGroups() const {
    return m_subTab == 0 ? m_rulesGroups : m_generationGroups;
}

bool DSTDynamicSettingsPage::showsEmptyState() const {
    return shownGroups().isEmpty();
}

void DSTDynamicSettingsPage::selectSubTab(int index) {
    if (index == m_subTab || index < 0 || index > 1)
        return;
    m_subTab = index;
    m_rulesTab->setSelected(index == 0);
    m_generationTab->setSelected(index == 1);
    buildContent();
}

void DSTDynamicSettingsPage::buildContent() {
    m_tiles.clear();
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 12, 0);
    layout->setSpacing(0);
    const QList<GameConfigGroup>& groups = shownGroups();
    if (groups.isEmpty())
        layout->addWidget(
            creamText(m_subTab == 0 ? texts::kDstNoWorldRules : texts::kDstNoWorldGeneration, column));
    for (qsizetype g = 0; g < groups.size(); ++g) {
        if (g > 0)
            layout->addSpacing(12);
        layout->addWidget(new DSTSectionTitle(groups[g].groupName, column));
        layout->addSpacing(12);
        auto* grid = new DstTileGrid(column);
        for (const GameConfigSetting& setting : groups[g].settings) {
            const QString id = setting.id;
            auto* tile = new DSTSettingRow(
                setting, m_current.value(id, setting.defaultValue), [this, id] { handlePrevious(id); },
                [this, id] { handleNext(id); }, grid);
            grid->addTile(tile);
            m_tiles.append(tile);
        }
        layout->addWidget(grid);
    }
    if (!groups.isEmpty())
        layout->addStretch();
    m_scroll->setWidget(column);          // the other sub-tab's tiles go with their column
    column->setAutoFillBackground(false); // the scroll area turned it on: the board shows through
}

const GameConfigSetting* DSTDynamicSettingsPage::findSetting(const QString& id) const {
    for (const QList<GameConfigGroup>* groups : {&m_rulesGroups, &m_generationGroups})
        for (const GameConfigGroup& group : *groups)
            for (const GameConfigSetting& setting : group.settings)
                if (setting.id == id)
                    return &setting;
    return nullptr;
}

namespace {

// The first option whose key is `value`, or -1.
qsizetype optionIndex(const QList<GameConfigOption>& options, const QString& value) {
    for (qsizetype i = 0; i < options.size(); ++i)
        if (options[i].key == value)
            return i;
    return -1;
}

} // namespace

void DSTDynamicSettingsPage::handlePrevious(const QString& id) {
    const GameConfigSetting* setting = findSetting(id);
    if (!setting || !setting->options)
        return;
    const QList<GameConfigOption>& options = *setting->options;
    const qsizetype index = optionIndex(options, m_current.value(id, setting->defaultValue));
    if (index > 0)
        updateValue(id, options[index - 1].key);
}

void DSTDynamicSettingsPage::handleNext(const QString& id) {
    const GameConfigSetting* setting = findSetting(id);
    if (!setting || !setting->options || setting->options->isEmpty())
        return;
    const QList<GameConfigOption>& options = *setting->options;
    const qsizetype index = optionIndex(options, m_current.value(id, setting->defaultValue));
    if (index < 0)
        updateValue(id, options[0].key);
    else if (index < options.size() - 1)
        updateValue(id, options[index + 1].key); // none past the last
}

void DSTDynamicSettingsPage::updateValue(const QString& id, const QString& value) {
    m_current.insert(id, value);
    for (DSTSettingRow* tile : std::as_const(m_tiles))
        if (tile->setting().id == id)
            tile->setValue(value);
}

Json DSTDynamicSettingsPage::getFormData() {
    Json list = Json::array();
    if (!m_rulesGroups.isEmpty())
        list.push_back(dstConfigFormData(m_rulesId, m_rules->configName, m_rules->configPath, m_rulesGroups,
                                         m_current, m_rules->unknown));
    if (!m_generationGroups.isEmpty())
        list.push_back(dstConfigFormData(m_generationId, m_generation->configName, m_generation->configPath,
                                         m_generationGroups, m_current, m_generation->unknown));
    return list;
}

bool DSTDynamicSettingsPage::hasUnsavedChanges() {
    for (auto it = m_current.cbegin(); it != m_current.cend(); ++it)
        if (m_initial.value(it.key()) != it.value())
            return true;
    return false;
}

void DSTDynamicSettingsPage::markAsSaved() {
    m_initial = m_current;
}

void DSTDynamicSettingsPage::resetToInitialValues() {
    m_current = m_initial;
    for (DSTSettingRow* tile : std::as_const(m_tiles))
        tile->setValue(m_current.value(tile->setting().id, tile->setting().defaultValue));
}

} // namespace orvo
