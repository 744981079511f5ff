#pragma once

#include <QString>

namespace orvo {

class StringFormatter {
public:
    // Thousands separators in the whole part: "1234567.891" → "1,234,567.891"; "" → "--".
    // Only the first fractional piece is kept ("12.3.4" → "12.3").
    static QString formatAmount(const QString& amount);
};

} // namespace orvo
