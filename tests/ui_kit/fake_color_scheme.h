#pragma once

#include "theme/system_color_scheme.h"

namespace orvo::test {

// The operating system's scheme, switched by the test.
class FakeColorScheme final : public SystemColorScheme {
public:
    explicit FakeColorScheme(bool dark = false) : m_dark(dark) {}
    bool isDark() const override { return m_dark; }
    void setDark(bool dark) {
        if (dark == m_dark)
            return;
        m_dark = dark;
        emit changed();
    }

private:
    bool m_dark;
};

} // namespace orvo::test
