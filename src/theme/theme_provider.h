#pragma once

#include "foundation/notifier.h"
#include "theme/system_color_scheme.h"
#include "theme/theme_data.h"
#include "theme/theme_type.h"

#include <memory>

namespace orvo {

class Preferences;

struct ThemeProviderOptions {
    // Install the palette, the base font and the Fusion style (which honours palettes on every
    // platform) on the QApplication.
    bool applyToApplication = true;
};

// The user's theme choice, kept under the preference "theme_type". Emits changed() after every
// choice (also a repeated one) and whenever the system scheme moves a System choice; own-painted
// widgets repaint on it and read their colours from ThemeHelper. Plain widgets follow through the
// application palette, which the provider installs with the base font.
class ThemeProvider : public Notifier {
    Q_OBJECT
public:
    // Reads the stored choice at once (the preference store answers synchronously), so the first
    // frame is already drawn in the user's theme. Without a scheme the one Qt reports is used.
    explicit ThemeProvider(Preferences& preferences, std::unique_ptr<SystemColorScheme> scheme = nullptr,
                           ThemeProviderOptions options = {});
    ~ThemeProvider() override;

    static ThemeProvider& instance();

    ThemeType themeType() const { return m_type; }
    int themeIndex() const { return themeTypeIndex(m_type); }
    // The data of the concrete theme now in effect (System already resolved).
    const ThemeData& theme() const { return m_data; }
    bool platformIsDark() const;

    // 0..3 choose that type; any other index is ignored.
    void setThemeByIndex(int index);
    // Applies, notifies, then stores the choice.
    void setThemeType(ThemeType type);

signals:
    // The colours are about to change (emitted before the palette and the data move): the
    // overlay host snapshots the window here for its cross-fade.
    void aboutToChange();

private:
    void load();
    void save();
    // Moves to the data of the current choice when its concrete theme differs.
    void refreshData();
    void apply();

    Preferences& m_preferences;
    std::unique_ptr<SystemColorScheme> m_scheme;
    ThemeProviderOptions m_options;
    ThemeType m_type = kDefaultThemeType;
    ThemeData m_data;
};

} // namespace orvo
