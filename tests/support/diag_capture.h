#pragma once

#include "foundation/diag.h"

#include <QStringList>

namespace orvo::test {

// Collects diag() lines while alive.
class DiagCapture {
public:
    DiagCapture() {
        m_previous = setDiagSink([this](const QString& line) { m_lines << line; });
    }
    ~DiagCapture() { setDiagSink(std::move(m_previous)); }
    const QStringList& lines() const { return m_lines; }
    bool contains(const QString& part) const {
        for (const auto& l : m_lines)
            if (l.contains(part))
                return true;
        return false;
    }

private:
    QStringList m_lines;
    DiagSink m_previous;
};

} // namespace orvo::test
