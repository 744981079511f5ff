#include "pages/settings/system_setting/system_setting_page.h"

#include "app/app_context.h"
#include "foundation/diag.h"
#include "os/platform_traits.h"
#include "pages/settings/texts.h"
#include "services/exit_preference_service.h"
#include "services/platform/platform_service.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_switch.h"
#include "widgets/settings/settings_parts.h"
#include "widgets/toast_manager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orvo {

namespace t = settings_page_texts;

namespace {

// A row: the title over the subtitle, the control at the right end.
QWidget* settingRow(const QString& title, const QString& subtitle, QWidget* control, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 16, 0, 16);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(settingsText(title, 16, false, row, true));
    texts->addWidget(settingsText(subtitle, 13, true, row));
    layout->addLayout(texts, 1);
    control->setParent(row);
    layout->addWidget(control, 0, Qt::AlignVCenter);
    return row;
}

AppButton* smallButton(const QString& text) {
    auto* button = new AppButton(text);
    button->setButtonSize(80, 36);
    return button;
}

} // namespace

TraySettings::TraySettings(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(0);
    column->addWidget(settingsTitle(t::kSystemTitle, this));
    column->addSpacing(12);

    m_switch = new AppSwitch;
    connect(m_switch, &AppSwitch::changed, this, [this](bool on) { setAutoLaunch(on); });
    column->addWidget(settingRow(t::kAutoLaunch, t::kAutoLaunchHint, m_switch, this));
    column->addWidget(settingsDivider(this));
    m_reset = smallButton(t::kReset);
    m_reset->setOnPressed([this] { resetExitChoice(); });
    column->addWidget(settingRow(t::kResetExit, t::kResetExitHint, m_reset, this));
    column->addWidget(settingsDivider(this));
    m_clean = smallButton(t::kClean);
    m_clean->setOnPressed([this] { cleanNetwork(); });
    column->addWidget(settingRow(t::kCleanNetwork, t::kCleanNetworkHint, m_clean, this));
    column->addStretch(1);

    if (auto* platform = AppContext::current().find<PlatformService>())
        m_autoLaunchEnabled = platform->isAutoLaunchEnabled();
    m_switch->setChecked(m_autoLaunchEnabled);
}

void TraySettings::setAutoLaunch(bool enabled) {
    m_autoLaunchEnabled = enabled;
    m_switch->setChecked(enabled);
    if (auto* platform = AppContext::current().find<PlatformService>())
        platform->setAutoLaunch(enabled);
}

void TraySettings::resetExitChoice() {
    if (auto* exits = AppContext::current().find<ExitPreferenceService>())
        exits->clearExitPreference();
    ToastManager::showSuccess(t::kResetDone);
}

void TraySettings::setCleaning(bool cleaning) {
    m_cleaning = cleaning;
    m_clean->setText(cleaning ? t::kCleaning : t::kClean);
    m_clean->setEnabled(!cleaning);
}

void TraySettings::cleanNetwork() {
    if (m_cleaning)
        return;
    if (!os::kKeepsNetworkProfiles) {
        ToastManager::showInfo(t::kCleanNothingHere);
        return;
    }
    setCleaning(true);
    try {
        const bool done = PlatformService::instance().cleanNetworkProfiles();
        if (done)
            ToastManager::showSuccess(t::kCleanDone);
        else
            ToastManager::showError(t::kCleanFailed);
    } catch (const std::exception& e) {
        diag(QStringLiteral("网络配置清理异常: ") + QString::fromUtf8(e.what()));
        diag(QStringLiteral("堆栈跟踪: (不可用)"));
        ToastManager::showError(t::kCleanErrorPrefix + QString::fromUtf8(e.what()));
    }
    setCleaning(false);
}

} // namespace orvo
