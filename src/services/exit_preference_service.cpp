#include "services/exit_preference_service.h"

#include "app/app_context.h"
#include "foundation/preferences.h"

namespace orvo {

namespace {

const QString kShowDialog = QStringLiteral("show_exit_dialog");
const QString kAction = QStringLiteral("exit_action");
const QString kRemember = QStringLiteral("remember_exit_choice");
const QString kCloseName = QStringLiteral("close");
const QString kTrayName = QStringLiteral("minimizeToTray");

} // namespace

QString exitActionName(ExitAction action) {
    return action == ExitAction::Close ? kCloseName : kTrayName;
}

std::optional<ExitAction> exitActionFromName(const QString& name) {
    if (name == kCloseName)
        return ExitAction::Close;
    if (name == kTrayName)
        return ExitAction::MinimizeToTray;
    return std::nullopt;
}

ExitPreferenceService::ExitPreferenceService(Preferences& preferences) : m_preferences(preferences) {}

ExitPreferenceService& ExitPreferenceService::instance() {
    return AppContext::current().get<ExitPreferenceService>();
}

bool ExitPreferenceService::shouldShowExitDialog() const {
    try {
        return m_preferences.value(kShowDialog, true).toBool();
    } catch (const std::exception&) {
        return true;
    }
}

ExitChoice ExitPreferenceService::getExitPreference() const {
    try {
        const QVariant text = m_preferences.value(kAction);
        const bool remember = m_preferences.value(kRemember, false).toBool();
        if (!text.isValid() || text.isNull() || !remember)
            return {};
        return ExitChoice{exitActionFromName(text.toString()).value_or(ExitAction::Close), true};
    } catch (const std::exception&) {
        return {};
    }
}

void ExitPreferenceService::saveExitPreference(ExitAction action) {
    m_preferences.setValue(kShowDialog, false);
    m_preferences.setValue(kAction, exitActionName(action));
    m_preferences.setValue(kRemember, true);
}

void ExitPreferenceService::clearExitPreference() {
    m_preferences.remove(kShowDialog);
    m_preferences.remove(kAction);
    m_preferences.remove(kRemember);
}

} // namespace orvo
