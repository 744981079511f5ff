#include "utils/string_formatter.h"

#include "utils/texts.h"

#include <QStringList>

namespace orvo {

namespace {

// Inserts "," after every digit that is followed by a multiple of three digits up to the end
// of its run of digits.
bool isAsciiDigit(QChar c) {
    return c.unicode() >= '0' && c.unicode() <= '9';
}

QString groupDigits(const QString& piece) {
    QString out;
    out.reserve(piece.size() + piece.size() / 3);
    for (qsizetype i = 0; i < piece.size(); ++i) {
        out += piece.at(i);
        if (!isAsciiDigit(piece.at(i)))
            continue;
        qsizetype following = 0;
        while (i + 1 + following < piece.size() && isAsciiDigit(piece.at(i + 1 + following)))
            ++following;
        if (following > 0 && following % 3 == 0)
            out += u',';
    }
    return out;
}

} // namespace

QString StringFormatter::formatAmount(const QString& amount) {
    if (amount.isEmpty())
        return QString::fromUtf8(utils_texts::kNoAmount);
    const QStringList pieces = amount.split(u'.');
    const QString whole = groupDigits(pieces.first());
    if (pieces.size() > 1)
        return whole + u'.' + pieces.at(1);
    return whole;
}

} // namespace orvo
