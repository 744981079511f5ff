#pragma once

#include <QString>

namespace orvo {

// Checks of texts. A null QString counts as an absent text.
class StringUtils {
public:
    // Absent, or nothing but white space.
    static bool isEmpty(const QString& text);
    // Not empty and parses as any JSON value.
    static bool isJson(const QString& text);
    // Not empty, JSON, and accepted by the delta document reader (DeltaDocument).
    static bool isDocument(const QString& text);
    // The number of user-perceived characters (grapheme clusters): an emoji sequence or a letter
    // with its combining marks counts once.
    static qsizetype graphemeCount(const QString& text);
    // The text cut after its first `count` user-perceived characters.
    static QString leftGraphemes(const QString& text, qsizetype count);
    // Enough of an outside text's start to fill one line of a preview (a last message, a tray
    // message): eliding a text lays all of it out, so a megabyte-long one would stall every paint.
    static QString previewPrefix(const QString& text);
};

} // namespace orvo
