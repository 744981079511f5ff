#include "widgets/text_lines.h"

#include <QFontMetrics>
#include <QTextLayout>

namespace orvo {

QStringList wrappedLines(const QString& text, const QFont& font, int width, int maxLines) {
    const QFontMetrics fm(font);
    if (maxLines <= 1 || width <= 0)
        return {width > 0 ? fm.elidedText(text, Qt::ElideRight, width) : text};
    QStringList lines;
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (lines.size() == maxLines - 1) {
            lines << fm.elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace orvo
