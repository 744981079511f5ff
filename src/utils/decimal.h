#pragma once

#include "foundation/json.h"

#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>

namespace orvo {

// A fixed-point decimal number: an integer mantissa and a count of decimals, so money texts
// ("39.90", "128.5") are added, subtracted and compared exactly, without the drift of a double.
class Decimal {
public:
    Decimal() = default;
    static Decimal fromInt(std::int64_t value) { return Decimal(value, 0); }

    // A decimal text: an optional "-", digits with at most one point, and at least one digit
    // ("50", "50.5", ".5", "-3.25"). A point with no digit after it counts as one decimal
    // ("50." reads as 50.0). None for anything else, and for texts whose digits do not fit
    // into 64 bits.
    static std::optional<Decimal> parse(QStringView text);

    std::int64_t mantissa() const { return m_mantissa; }
    int scale() const { return m_scale; }
    bool isNegative() const { return m_mantissa < 0; }

    // Exact sums and differences; none when the result leaves the 64-bit range.
    std::optional<Decimal> plus(const Decimal& other) const;
    std::optional<Decimal> minus(const Decimal& other) const;
    // The value times 10^power (power ≥ 0); none when it leaves the 64-bit range.
    std::optional<Decimal> scaledByTen(int power = 1) const;

    // The value with exactly `decimals` decimals, rounded half away from zero ("8.55" to one
    // decimal is "8.6", "-0.125" to two is "-0.13").
    QString toText(int decimals) const;
    // The value with its own decimals: "50", "50.0", "0.5".
    QString toText() const { return toText(m_scale); }
    // As a JSON number: an integer when there are no decimals, else a float (50.0 stays 50.0).
    Json toJsonNumber() const;

    std::strong_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return (*this <=> other) == 0; }

private:
    Decimal(std::int64_t mantissa, int scale) : m_mantissa(mantissa), m_scale(scale) {}

    std::int64_t m_mantissa = 0;
    int m_scale = 0;
};

} // namespace orvo
