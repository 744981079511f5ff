#include "widgets/settings/settings_pages.h"

#include "pages/settings/appearance_theme/appearance_theme_page.h"
#include "pages/settings/invite_code/invite_code_page.h"
#include "pages/settings/personal_settings/personal_settings_page.h"
#include "pages/settings/security_privacy/security_privacy_page.h"
#include "pages/settings/system_setting/system_setting_page.h"
#include "pages/settings/update_log/update_log_page.h"
#include "widgets/settings/texts.h"

#include <QWidget>

namespace orvo {

QWidget* createSettingsPage(const QString& label) {
    using namespace settings_texts;
    if (label == kPersonal)
        return new PersonalSettingsPage;
    if (label == kSecurity)
        return new SecurityPrivacyPage;
    if (label == kAppearance)
        return new AppearanceThemePage;
    if (label == kSystem)
        return new TraySettings;
    if (label == kInviteCode)
        return new InviteCodePageContent;
    if (label == kUpdateLog)
        return new UpdateLogPageContent;
    return nullptr;
}

} // namespace orvo
