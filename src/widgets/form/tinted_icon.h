#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

class QPainter;

namespace orvo {

// An icon drawn in one colour (its shape from the icon's alpha), as glyph icons are. Keeps the last
// rendering, so painting again in the same colour and size allocates nothing.
class TintedIcon {
public:
    TintedIcon() = default;
    explicit TintedIcon(QIcon icon) : m_icon(std::move(icon)) {}

    void setIcon(const QIcon& icon);
    const QIcon& icon() const { return m_icon; }
    bool isNull() const { return m_icon.isNull(); }

    // The rendering for this size (device-independent pixels), colour and pixel ratio.
    const QPixmap& pixmap(const QSize& size, const QColor& color, qreal ratio);
    void paint(QPainter& painter, const QRectF& target, const QColor& color);

private:
    QIcon m_icon;
    QPixmap m_cache;
    QSize m_size;
    QColor m_color;
    qreal m_ratio = 0;
};

} // namespace orvo
