#include "utils/decimal.h"

#include <limits>

namespace orvo {

namespace {

using Wide = __int128;

// Beyond 18 decimals a 64-bit mantissa has no digit left for the whole part.
constexpr int kMaxScale = 18;

Wide powerOfTen(int power) {
    Wide p = 1;
    for (int i = 0; i < power; ++i)
        p *= 10;
    return p;
}

bool fits(Wide value) {
    return value >= std::numeric_limits<std::int64_t>::min() &&
           value <= std::numeric_limits<std::int64_t>::max();
}

// Both mantissas at the larger of the two scales.
struct Aligned {
    Wide a;
    Wide b;
    int scale;
};

Aligned align(std::int64_t a, int scaleA, std::int64_t b, int scaleB) {
    const int scale = std::max(scaleA, scaleB);
    return {Wide(a) * powerOfTen(scale - scaleA), Wide(b) * powerOfTen(scale - scaleB), scale};
}

} // namespace

std::optional<Decimal> Decimal::parse(QStringView text) {
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text.front() == QLatin1Char('-');
    if (negative)
        ++i;
    Wide mantissa = 0;
    int digits = 0;
    int scale = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('.')) {
            if (point)
                return std::nullopt;
            point = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        mantissa = mantissa * 10 + (c.unicode() - '0');
        if (!fits(negative ? -mantissa : mantissa))
            return std::nullopt;
        ++digits;
        if (point)
            ++scale;
    }
    if (digits == 0)
        return std::nullopt;
    if (point && scale == 0) {
        mantissa *= 10; // "50." reads as 50.0
        scale = 1;
        if (!fits(negative ? -mantissa : mantissa))
            return std::nullopt;
    }
    if (scale > kMaxScale)
        return std::nullopt;
    return Decimal(std::int64_t(negative ? -mantissa : mantissa), scale);
}

std::optional<Decimal> Decimal::plus(const Decimal& other) const {
    const Aligned x = align(m_mantissa, m_scale, other.m_mantissa, other.m_scale);
    const Wide sum = x.a + x.b;
    if (!fits(sum))
        return std::nullopt;
    return Decimal(std::int64_t(sum), x.scale);
}

std::optional<Decimal> Decimal::minus(const Decimal& other) const {
    const Aligned x = align(m_mantissa, m_scale, other.m_mantissa, other.m_scale);
    const Wide difference = x.a - x.b;
    if (!fits(difference))
        return std::nullopt;
    return Decimal(std::int64_t(difference), x.scale);
}

std::optional<Decimal> Decimal::scaledByTen(int power) const {
    if (power <= m_scale)
        return Decimal(m_mantissa, m_scale - power);
    const Wide value = Wide(m_mantissa) * powerOfTen(power - m_scale);
    if (!fits(value))
        return std::nullopt;
    return Decimal(std::int64_t(value), 0);
}

QString Decimal::toText(int decimals) const {
    decimals = std::clamp(decimals, 0, kMaxScale);
    Wide magnitude = m_mantissa < 0 ? -Wide(m_mantissa) : Wide(m_mantissa);
    if (decimals < m_scale) {
        const Wide divisor = powerOfTen(m_scale - decimals);
        const Wide rest = magnitude % divisor;
        magnitude /= divisor;
        if (rest * 2 >= divisor)
            ++magnitude;
    } else {
        magnitude *= powerOfTen(decimals - m_scale);
    }
    const Wide unit = powerOfTen(decimals);
    QString text = QString::number(std::uint64_t(magnitude / unit));
    if (decimals > 0)
        text += QLatin1Char('.') +
                QStringLiteral("%1").arg(std::uint64_t(magnitude % unit), decimals, 10, QLatin1Char('0'));
    if (m_mantissa < 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

Json Decimal::toJsonNumber() const {
    if (m_scale == 0)
        return Json(m_mantissa);
    return Json(toText().toDouble());
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const {
    const Aligned x = align(m_mantissa, m_scale, other.m_mantissa, other.m_scale);
    return x.a <=> x.b;
}

} // namespace orvo
