#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

namespace orvo {

// How delta documents look. The caller (the theme) fills it; the document layer knows no theme.
// Semantics never depend on it: a document restyled with another style writes back the same.
struct DeltaStyle {
    // In fallback order, so characters the first lacks (emoji) come from the next ones, not from
    // whatever the system falls back to. Empty: the application's font families.
    QStringList fontFamilies;
    qreal fontPixelSize = 15; // paragraphs, quotes and code alike
    qreal lineHeight = 1.4;   // proportional line height of every line
    QColor linkColor = QColor(0x1e, 0x88, 0xe5);
    QString codeFontFamily = QStringLiteral("monospace");
    QColor codeColor = QColor(0xe5, 0x39, 0x35);
    QColor codeBackground = QColor(0, 0, 0, 0x1f);
    QColor quoteBarColor = QColor(0x1e, 0x88, 0xe5, 0x80);
    qreal quoteBarWidth = 4; // the bar at the left of quote lines, painted by the view
    qreal quoteIndent = 16;  // left margin of quote lines (bar plus gap)

    QFont font() const {
        QFont f;
        if (!fontFamilies.isEmpty())
            f.setFamilies(fontFamilies);
        f.setPixelSize(qMax(1, qRound(fontPixelSize)));
        return f;
    }
};

} // namespace orvo
