#include "widgets/channel/group_basic_settings_page.h"

#include "api/channel/channel_son_group_api.h"
#include "foundation/async.h"
#include "services/api_service.h"
#include "utils/error_text.h"
#include "widgets/channel/basic_settings_form.h"
#include "widgets/channel/channel_settings_texts.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/save_bar.h"
#include "widgets/toast_manager.h"

#include <QVBoxLayout>

namespace orvo {

namespace t = channel_settings_texts;

GroupBasicSettingsPage::GroupBasicSettingsPage(QString groupId, QString groupName, QWidget* parent)
    : QWidget(parent), m_groupId(std::move(groupId)), m_baselineName(groupName) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(0);
    basic_settings_form::addHeading(column, t::kGroupBasics, t::kGroupBasicsHint, this);
    m_name = basic_settings_form::addField(column, t::kGroupName, t::kGroupNameHint, 1, this);
    m_name->setText(groupName);
    column->addStretch(1);
    connect(m_name, &AppTextField::changed, this, &GroupBasicSettingsPage::onFieldChanged);

    m_saveBar = new SaveBar(this);
    m_saveBar->setMessage(t::kUnsaved);
    connect(m_saveBar, &SaveBar::saveRequested, this, &GroupBasicSettingsPage::save);
    connect(m_saveBar, &SaveBar::resetRequested, this, &GroupBasicSettingsPage::reset);
}

void GroupBasicSettingsPage::setSaving(bool saving) {
    m_saving = saving;
    m_saveBar->setSaving(saving);
}

void GroupBasicSettingsPage::onFieldChanged() {
    const bool changed = m_name->text() != m_baselineName;
    if (changed == m_hasChanges)
        return;
    m_hasChanges = changed;
    m_saveBar->setHasChanges(changed);
}

void GroupBasicSettingsPage::save() {
    if (!m_hasChanges || m_saving)
        return;
    const QString name = m_name->text().trimmed();
    if (name.isEmpty()) {
        ToastManager::showError(t::kGroupNameEmpty);
        return;
    }
    fireAndForget(saveSettings(QPointer<GroupBasicSettingsPage>(this), name), t::kGroupBasics);
}

QCoro::Task<> GroupBasicSettingsPage::saveSettings(QPointer<GroupBasicSettingsPage> self, QString name) {
    self->setSaving(true);
    try {
        ChannelSonGroupApi groups(ApiService::instance());
        QCoro::Task<> request = groups.saveGroupAssistance(self->m_groupId, name);
        co_await std::move(request);
        if (self) {
            ToastManager::showSuccess(t::kGroupSaved);
            self->m_baselineName = self->m_name->text();
            self->onFieldChanged();
        }
    } catch (...) {
        if (self)
            ToastManager::showError(t::kGroupSaveFailedPrefix + errorText(std::current_exception()));
    }
    if (self)
        self->setSaving(false);
}

void GroupBasicSettingsPage::reset() {
    m_name->setText(m_baselineName);
    onFieldChanged();
}

} // namespace orvo
