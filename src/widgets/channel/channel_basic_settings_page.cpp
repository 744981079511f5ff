#include "widgets/channel/channel_basic_settings_page.h"

#include "api/channel/channel_son_api.h"
#include "foundation/async.h"
#include "models/channel/channel_son_assistance.h"
#include "services/api_service.h"
#include "utils/error_text.h"
#include "widgets/channel/basic_settings_form.h"
#include "widgets/channel/basic_settings_skeleton.h"
#include "widgets/channel/channel_settings_texts.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/save_bar.h"
#include "widgets/toast_manager.h"

#include <QStackedLayout>
#include <QVBoxLayout>

namespace orvo {

namespace t = channel_settings_texts;

ChannelBasicSettingsPage::ChannelBasicSettingsPage(QString channelSonName, QString channelSonId,
                                                   QWidget* parent)
    : QWidget(parent), m_channelSonId(std::move(channelSonId)), m_baselineName(channelSonName) {
    m_stack = new QStackedLayout(this);
    m_form = new QWidget(this);
    auto* column = new QVBoxLayout(m_form);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(0);
    basic_settings_form::addHeading(column, t::kChannelBasics, t::kChannelBasicsHint, m_form);
    m_name = basic_settings_form::addField(column, t::kChannelName, t::kChannelNameHint, 1, m_form);
    m_name->setText(channelSonName);
    column->addSpacing(24);
    m_description =
        basic_settings_form::addField(column, t::kRoomDescription, t::kRoomDescriptionHint, 4, m_form);
    column->addStretch(1);
    connect(m_name, &AppTextField::changed, this, &ChannelBasicSettingsPage::onFieldChanged);
    connect(m_description, &AppTextField::changed, this, &ChannelBasicSettingsPage::onFieldChanged);

    m_saveBar = new SaveBar(m_form);
    m_saveBar->setMessage(t::kUnsaved);
    connect(m_saveBar, &SaveBar::saveRequested, this, &ChannelBasicSettingsPage::save);
    connect(m_saveBar, &SaveBar::resetRequested, this, &ChannelBasicSettingsPage::reset);

    m_skeleton = new BasicSettingsSkeleton(this);
    m_stack->addWidget(m_form);
    m_stack->addWidget(m_skeleton);

    if (!m_channelSonId.isEmpty())
        fireAndForget(fetchAssistance(QPointer<ChannelBasicSettingsPage>(this)), t::kChannelBasics);
}

void ChannelBasicSettingsPage::setLoading(bool loading) {
    m_loading = loading;
    m_stack->setCurrentWidget(loading ? static_cast<QWidget*>(m_skeleton) : m_form);
}

void ChannelBasicSettingsPage::setSaving(bool saving) {
    m_saving = saving;
    m_saveBar->setSaving(saving);
}

QCoro::Task<> ChannelBasicSettingsPage::fetchAssistance(QPointer<ChannelBasicSettingsPage> self) {
    self->setLoading(true);
    try {
        ChannelSonApi sons(ApiService::instance());
        QCoro::Task<ChannelSonAssistance> request = sons.getSonAssistance(self->m_channelSonId);
        const ChannelSonAssistance record = co_await std::move(request);
        if (!self)
            co_return;
        self->m_baselineName = record.name;
        self->m_baselineDescription = record.description.value_or(QString());
        self->m_name->setText(self->m_baselineName);
        self->m_description->setText(self->m_baselineDescription);
        self->m_hasChanges = false;
        self->m_saveBar->setHasChanges(false);
    } catch (...) {
        // The API client has shown the server's message; the caller's name stays.
    }
    if (self)
        self->setLoading(false);
}

void ChannelBasicSettingsPage::onFieldChanged() {
    const bool changed = m_name->text() != m_baselineName || m_description->text() != m_baselineDescription;
    if (changed == m_hasChanges)
        return;
    m_hasChanges = changed;
    m_saveBar->setHasChanges(changed);
}

void ChannelBasicSettingsPage::save() {
    if (m_channelSonId.isEmpty() || m_saving)
        return;
    fireAndForget(saveSettings(QPointer<ChannelBasicSettingsPage>(this)), t::kChannelBasics);
}

QCoro::Task<> ChannelBasicSettingsPage::saveSettings(QPointer<ChannelBasicSettingsPage> self) {
    self->setSaving(true);
    const QString name = self->m_name->text().trimmed();
    const QString description = self->m_description->text().trimmed();
    try {
        ChannelSonApi sons(ApiService::instance());
        QCoro::Task<> request = sons.saveSonAssistance(
            self->m_channelSonId, description.isEmpty() ? std::nullopt : std::optional<QString>(description),
            name);
        co_await std::move(request);
        if (self) {
            self->m_baselineName = self->m_name->text();
            self->m_baselineDescription = self->m_description->text();
            self->onFieldChanged();
            ToastManager::showSuccess(t::kSaved);
        }
    } catch (...) {
        if (self)
            ToastManager::showError(t::kSaveFailedPrefix + errorText(std::current_exception()));
    }
    if (self)
        self->setSaving(false);
}

void ChannelBasicSettingsPage::reset() {
    m_name->setText(m_baselineName);
    m_description->setText(m_baselineDescription);
    onFieldChanged();
}

} // namespace orvo
