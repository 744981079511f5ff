#include "models/captcha/captcha_point.h"

#include <charconv>
#include <cmath>

namespace orvo {

namespace {

// Shortest text that reads back as the same double, never in exponent form, with ".0" added to
// integral values.
QString realText(double v) {
    if (!std::isfinite(v))
        v = 0.0;
    if (v == 0.0)
        v = 0.0; // no "-0.0"
    char buffer[400];
    const auto res = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, static_cast<int>(res.ptr - buffer));
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

} // namespace

QString CaptchaPoint::pointJson() const {
    return QStringLiteral("{\"x\":%1,\"y\":%2}").arg(realText(x), QString::number(y));
}

} // namespace orvo
