#include "theme/theme_provider.h"

#include "app/app_context.h"
#include "foundation/diag.h"
#include "foundation/preferences.h"
#include "theme/app_theme.h"
#include "theme/qt_system_color_scheme.h"
#include "theme/texts.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <exception>

namespace orvo {

namespace {
const QString kThemeTypeKey = QStringLiteral("theme_type");
}

ThemeProvider::ThemeProvider(Preferences& preferences, std::unique_ptr<SystemColorScheme> scheme,
                             ThemeProviderOptions options)
    : m_preferences(preferences), m_scheme(std::move(scheme)), m_options(options) {
    if (!m_scheme)
        m_scheme = std::make_unique<QtSystemColorScheme>();
    connect(m_scheme.get(), &SystemColorScheme::changed, this, [this] {
        if (m_type != ThemeType::System)
            return;
        refreshData();
        notifyChanged();
    });
    load();
    m_data = AppTheme::getThemeData(m_type, platformIsDark());
    if (m_options.applyToApplication && qApp) {
        if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setFont(AppTheme::baseFont());
    }
    apply();
}

ThemeProvider::~ThemeProvider() = default;

ThemeProvider& ThemeProvider::instance() {
    return AppContext::current().get<ThemeProvider>();
}

bool ThemeProvider::platformIsDark() const {
    return m_scheme->isDark();
}

void ThemeProvider::setThemeByIndex(int index) {
    if (const auto type = themeTypeFromIndex(index))
        setThemeType(*type);
}

void ThemeProvider::setThemeType(ThemeType type) {
    m_type = type;
    refreshData();
    notifyChanged();
    save();
}

void ThemeProvider::load() {
    try {
        const QVariant stored = m_preferences.value(kThemeTypeKey);
        if (!stored.isValid() || stored.isNull())
            return; // absent counts as 0, the default
        bool ok = false;
        const int index = stored.toInt(&ok);
        if (!ok) {
            diag(theme_texts::kLoadFailed + theme_texts::kNotAnInteger + stored.toString());
            return;
        }
        if (const auto type = themeTypeFromIndex(index))
            m_type = *type;
    } catch (const std::exception& e) {
        diag(theme_texts::kLoadFailed + QString::fromUtf8(e.what()));
    }
}

void ThemeProvider::save() {
    try {
        m_preferences.setValue(kThemeTypeKey, themeIndex());
    } catch (const std::exception& e) {
        diag(theme_texts::kSaveFailed + QString::fromUtf8(e.what()));
    }
}

void ThemeProvider::refreshData() {
    if (AppTheme::resolve(m_type, platformIsDark()) == m_data.type)
        return;
    emit aboutToChange();
    m_data = AppTheme::getThemeData(m_type, platformIsDark());
    apply();
}

void ThemeProvider::apply() {
    if (m_options.applyToApplication && qApp)
        QApplication::setPalette(AppTheme::palette(m_data));
}

} // namespace orvo
