#pragma once

#include <QColor>
#include <QString>

namespace orvo {

// The text styles of the rich-text editor and viewer; styles not named here are the editor's own.
struct RichTextStyles {
    struct Paragraph {
        int pixelSize = 15;
        qreal lineHeight = 1.4;
        QColor color;
    } paragraph;
    struct Placeholder {
        int pixelSize = 15;
        QColor color;
    } placeholder;
    struct Quote {
        bool italic = true;
        int pixelSize = 15;
        QColor color;
        QColor barColor;
        int barWidth = 4;
        int indent = 16;
        int spaceAbove = 12;
        int spaceBelow = 10;
    } quote;
    struct InlineCode {
        QString family = QStringLiteral("monospace");
        QColor color;
        QColor background;
    } inlineCode;
    struct Link {
        QColor color;
        bool underline = true;
    } link;
};

} // namespace orvo
