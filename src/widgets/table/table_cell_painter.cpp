#include "widgets/table/table_cell_painter.h"

#include "theme/theme_helper.h"
#include "widgets/text_lines.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QtMath>

namespace orvo {

namespace {

constexpr int kImageGap = 8;
constexpr int kSecondaryPixelSize = 12;
constexpr int kChipPixelSize = 12;
constexpr int kChipPadX = 8;
constexpr int kChipPadY = 3;
// The text on a chip, always on the chip's own colour.
const QColor kChipTextColor = Qt::white;

// The width a text needs, rounded up: elision compares exact widths.
int advance(const QFont& font, const QString& text) {
    return qCeil(QFontMetricsF(font).horizontalAdvance(text)) + 1;
}

QFont fontOf(int pixelSize, bool bold) {
    QFont f;
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

int textWidthLimit(const TableCell& cell, int width) {
    int w = width;
    if (!cell.imageSource.isEmpty() && w > 0)
        w = std::max(1, w - cell.imageSize - kImageGap);
    if (cell.maxWidth > 0)
        w = w > 0 ? std::min(w, cell.maxWidth) : cell.maxWidth;
    return w;
}

QSize chipSize(const TableCell& cell) {
    const QFont font = fontOf(kChipPixelSize, true);
    return {advance(font, cell.text) + 2 * kChipPadX, QFontMetrics(font).height() + 2 * kChipPadY};
}

QRect aligned(const QSize& size, const QRect& rect, Qt::Alignment alignment) {
    return QStyle::alignedRect(Qt::LeftToRight, alignment, size, rect);
}

} // namespace

QSize TableCellPainter::sizeHint(const TableCell& cell, int width) {
    if (!cell.icon.isNull())
        return {cell.iconSize + 8, cell.iconSize + 8};
    if (cell.chipColor)
        return chipSize(cell);
    const QFont font = fontOf(cell.pixelSize, cell.bold);
    const QFontMetrics fm(font);
    const int limit = textWidthLimit(cell, width);
    const QStringList lines = wrappedLines(cell.text, font, limit, cell.maxLines);
    int textW = 0;
    for (const QString& l : lines)
        textW = std::max(textW, advance(font, l));
    int textH = fm.height() * int(lines.size());
    if (!cell.secondaryText.isEmpty()) {
        const QFont secondary = fontOf(kSecondaryPixelSize, false);
        const QFontMetrics sm(secondary);
        textW = std::max(textW, advance(secondary, cell.secondaryText));
        textH += sm.height();
    }
    if (cell.maxWidth > 0)
        textW = std::min(textW, cell.maxWidth);
    if (cell.imageSource.isEmpty())
        return {textW, textH};
    return {cell.imageSize + kImageGap + textW, std::max(cell.imageSize, textH)};
}

QRect TableCellPainter::clickRect(const TableCell& cell, const QRect& rect) {
    if (!cell.onClick)
        return {};
    if (!cell.icon.isNull() || cell.chipColor)
        return aligned(sizeHint(cell), rect, cell.alignment);
    return rect;
}

void TableCellPainter::paint(QPainter& p, const QRect& rect, const TableCell& cell,
                             const ImageLookup& images) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(rect);
    if (!cell.icon.isNull()) {
        const QRect box = aligned(sizeHint(cell), rect, cell.alignment);
        const QRect iconRect(box.center().x() - cell.iconSize / 2 + 1,
                             box.center().y() - cell.iconSize / 2 + 1, cell.iconSize, cell.iconSize);
        QPixmap pm = cell.icon.pixmap(QSize(cell.iconSize, cell.iconSize), p.device()->devicePixelRatioF());
        if (cell.iconColor) {
            QPainter tint(&pm);
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(pm.rect(), *cell.iconColor);
        }
        p.drawPixmap(iconRect, pm);
        p.restore();
        return;
    }
    if (cell.chipColor) {
        const QRect chip = aligned(chipSize(cell), rect, cell.alignment);
        p.setPen(Qt::NoPen);
        p.setBrush(*cell.chipColor);
        p.drawRoundedRect(chip, chip.height() / 2.0, chip.height() / 2.0);
        p.setFont(fontOf(kChipPixelSize, true));
        p.setPen(kChipTextColor);
        p.drawText(chip, Qt::AlignCenter, cell.text);
        p.restore();
        return;
    }

    const QSize content = sizeHint(cell, rect.width());
    QRect box =
        aligned(QSize(std::min(content.width(), rect.width()), content.height()), rect, cell.alignment);
    if (!cell.imageSource.isEmpty()) {
        const QRect imageRect(box.left(), box.center().y() - cell.imageSize / 2 + 1, cell.imageSize,
                              cell.imageSize);
        QPainterPath circle;
        circle.addEllipse(QRectF(imageRect));
        const QImage image = images ? images(cell.imageSource, cell.imageSize) : QImage();
        if (image.isNull()) {
            p.fillPath(circle, ThemeHelper::hoverColor());
        } else {
            p.save();
            p.setClipPath(circle, Qt::IntersectClip);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRectF(imageRect), image);
            p.restore();
        }
        box.setLeft(imageRect.right() + 1 + kImageGap);
    }

    const QFont font = fontOf(cell.pixelSize, cell.bold);
    const QFontMetrics fm(font);
    // The text may use the cell's width from where it starts: it is elided only beyond that
    // (the content box is its measured size, which rounding can make a pixel short).
    int room = rect.right() + 1 - box.left();
    if (cell.maxWidth > 0)
        room = std::min(room, cell.maxWidth);
    room = std::max(1, room);
    const QStringList lines = wrappedLines(cell.text, font, room, cell.maxLines);
    int textH = fm.height() * int(lines.size());
    QFontMetrics sm(fontOf(kSecondaryPixelSize, false));
    if (!cell.secondaryText.isEmpty())
        textH += sm.height();
    int y = box.center().y() - textH / 2 + 1;
    p.setFont(font);
    p.setPen(cell.color.value_or(ThemeHelper::textColor()));
    for (const QString& line : lines) {
        p.drawText(QRect(box.left(), y, room, fm.height()), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += fm.height();
    }
    if (!cell.secondaryText.isEmpty()) {
        p.setFont(fontOf(kSecondaryPixelSize, false));
        p.setPen(ThemeHelper::secondaryTextColor());
        p.drawText(QRect(box.left(), y, room, sm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   sm.elidedText(cell.secondaryText, Qt::ElideRight, room));
    }
    p.restore();
}

QList<QRect> TableCellPainter::layoutRow(const QList<TableCell>& cells, const QRect& inner) {
    int fixed = 0;
    int weights = 0;
    for (const TableCell& c : cells) {
        if (c.fixedWidth > 0)
            fixed += c.fixedWidth;
        else
            weights += std::max(0, c.flex);
    }
    const int free = std::max(0, inner.width() - fixed);
    QList<QRect> out;
    int x = inner.left();
    int usedWeight = 0;
    for (const TableCell& c : cells) {
        int w = 0;
        if (c.fixedWidth > 0) {
            w = c.fixedWidth;
        } else if (weights > 0) {
            // Rounded by running sums, so the cells end exactly at the right edge.
            const int before = free * usedWeight / weights;
            usedWeight += std::max(0, c.flex);
            w = free * usedWeight / weights - before;
        }
        out << QRect(x, inner.top(), w, inner.height());
        x += w;
    }
    return out;
}

} // namespace orvo
