#include "foundation/safe_file_name.h"

#include <QStringList>

namespace orvo {

namespace {

void trimEnd(QString& name) {
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
}

// Cuts to `length` units without leaving half of a surrogate pair at the end.
void cutTo(QString& name, qsizetype length) {
    if (name.size() <= length)
        return;
    name.truncate(length);
    if (!name.isEmpty() && name.back().isHighSurrogate())
        name.chop(1);
    trimEnd(name);
}

// Device names stay reserved on Windows whatever the extension.
bool isDeviceName(const QString& name) {
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList reserved = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                         QStringLiteral("NUL")};
    return reserved.contains(stem) ||
           ((stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))) &&
            stem.size() == 4 && stem[3] >= u'1' && stem[3] <= u'9');
}

} // namespace

QString safeFileName(const QString& suggested, std::optional<qsizetype> maxLength, const QString& fallback) {
    QString name = suggested;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    QString clean;
    for (const QChar c : name)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F && !QStringLiteral("<>:\"|?*").contains(c))
            clean += c;
    clean = clean.trimmed();
    while (clean.startsWith(QLatin1Char('.')))
        clean.remove(0, 1);
    trimEnd(clean);
    if (maxLength)
        cutTo(clean, *maxLength);
    if (clean.isEmpty())
        return fallback;
    if (isDeviceName(clean)) {
        clean.prepend(QLatin1Char('_'));
        if (maxLength)
            cutTo(clean, *maxLength);
    }
    return clean;
}

} // namespace orvo
