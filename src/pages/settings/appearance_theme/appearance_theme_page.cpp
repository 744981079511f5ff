#include "pages/settings/appearance_theme/appearance_theme_page.h"

#include "app/app_context.h"
#include "pages/settings/appearance_theme/theme_card.h"
#include "pages/settings/texts.h"
#include "theme/theme_provider.h"
#include "widgets/settings/settings_parts.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace orvo {

namespace {

struct CardInfo {
    const char* title;
    const char* description;
    QRgb accent;
    const char* icon;
};

const CardInfo kCards[] = {
    {"深色主题", "护眼舒适的暗色模式", 0x7986CB, "moon"},
    {"浅色主题", "构筑清爽的视觉体验", 0xFFB74D, "sun"},
    {"卡通主题", "色彩丰富的活泼风格", 0xFF6B6B, "palette"},
    {"跟随系统", "自动匹配系统主题设置", 0x81C784, "sync"},
};

} // namespace

AppearanceThemePage::AppearanceThemePage(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    column->addWidget(settingsTitle(settings_page_texts::kAppearanceTitle, this));
    column->addSpacing(8);
    for (int i = 0; i < 4; ++i) {
        const CardInfo& info = kCards[i];
        auto* card = new ThemeCard(QString::fromUtf8(info.title), QString::fromUtf8(info.description),
                                   QColor::fromRgb(info.accent), QString::fromLatin1(info.icon), this);
        connect(card, &QAbstractButton::clicked, this, [this, i] { choose(i); });
        column->addWidget(card);
        m_cards.append(card);
    }
    column->addStretch(1);
    if (auto* theme = AppContext::current().find<ThemeProvider>())
        connect(theme, &ThemeProvider::changed, this, &AppearanceThemePage::syncFromProvider);
    syncFromProvider();
    QTimer::singleShot(0, this, &AppearanceThemePage::syncFromProvider);
}

void AppearanceThemePage::choose(int index) {
    if (index < 0 || index >= m_cards.size())
        return;
    m_selectedIndex = index;
    for (int i = 0; i < m_cards.size(); ++i)
        m_cards[i]->setSelected(i == index);
    if (auto* theme = AppContext::current().find<ThemeProvider>())
        theme->setThemeByIndex(index);
}

void AppearanceThemePage::syncFromProvider() {
    if (auto* theme = AppContext::current().find<ThemeProvider>())
        m_selectedIndex = theme->themeIndex();
    for (int i = 0; i < m_cards.size(); ++i)
        m_cards[i]->setSelected(i == m_selectedIndex);
}

} // namespace orvo
