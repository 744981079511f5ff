#include "theme/color_text.h"

#include <QLinearGradient>
#include <QStringList>

namespace orvo {

namespace {

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Two hexadecimal digits at `at`, or -1.
int hexByte(const QString& digits, int at) {
    const int hi = hexDigit(digits.at(at));
    const int lo = hexDigit(digits.at(at + 1));
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

} // namespace

QString ColorText::colorToHex(const QColor& color) {
    const QColor c = color.toRgb();
    return QStringLiteral("#%1%2%3%4")
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.blue(), 2, 16, QLatin1Char('0'))
        .arg(c.alpha(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

std::optional<QColor> ColorText::hexToColor(const QString& text) {
    if (text.trimmed().isEmpty() || !text.startsWith(QLatin1Char('#')))
        return std::nullopt;
    QString digits = text.mid(1);
    if (digits.size() == 6)
        digits += QLatin1String("FF");
    if (digits.size() != 8)
        return std::nullopt;
    int parts[4];
    for (int i = 0; i < 4; ++i) {
        parts[i] = hexByte(digits, i * 2);
        if (parts[i] < 0)
            return std::nullopt;
    }
    return QColor(parts[0], parts[1], parts[2], parts[3]);
}

bool ColorText::colorsEqual(const QString& a, const QString& b) {
    const QString ta = a.trimmed().toUpper();
    const QString tb = b.trimmed().toUpper();
    if (ta == tb)
        return true;
    const auto ca = hexToColor(ta);
    const auto cb = hexToColor(tb);
    return ca && cb && ca->rgba() == cb->rgba();
}

QList<QColor> ColorText::hexToGradientColors(const QString& text) {
    QList<QColor> colors;
    for (const QString& piece : text.split(QLatin1Char(',')))
        colors << hexToColor(piece).value_or(QColor(Qt::white));
    return colors;
}

QBrush ColorText::createGradientTextStyle(const QString& text) {
    const QList<QColor> colors = hexToGradientColors(text);
    if (colors.size() != 2)
        return QBrush(Qt::white);
    QLinearGradient gradient(QPointF(0, 10), QPointF(100, 10));
    gradient.setColorAt(0.0, colors[0]);
    gradient.setColorAt(0.7, colors[1]);
    gradient.setSpread(QGradient::PadSpread);
    return QBrush(gradient);
}

} // namespace orvo
