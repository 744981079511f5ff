#pragma once

#include "theme/system_color_scheme.h"

namespace orvo {

// The operating system's scheme as Qt reports it. From Qt 6.5 that is QStyleHints::colorScheme.
// Qt 6.4 has no such call, so the lightness of the window colour in the palette of the platform
// integration decides; once the client has installed its own palette that palette is read by
// letting the application palette fall back to the platform for a moment. It is read again when
// the platform reports a theme change. (On Windows, Qt 6.4 gives a dark platform palette only
// with the platform option "darkmode=2".)
class QtSystemColorScheme final : public SystemColorScheme {
    Q_OBJECT
public:
    explicit QtSystemColorScheme(QObject* parent = nullptr);
    bool isDark() const override { return m_dark; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    static bool probe();

    bool m_dark = false;
    bool m_refreshQueued = false;
};

} // namespace orvo
