#pragma once

#include <QColor>
#include <QLabel>
#include <functional>

namespace orvo {

// A plain-text label whose colour and size come from the theme; it recolours itself when the
// theme changes.
class ThemedLabel : public QLabel {
    Q_OBJECT
public:
    using ColorSource = std::function<QColor()>;

    ThemedLabel(const QString& text, ColorSource color, int pixelSize, QWidget* parent = nullptr,
                QFont::Weight weight = QFont::Normal);

    void setColor(ColorSource color);
    // Keeps at most `lines` lines of the wrapped text visible.
    void setMaximumLines(int lines);

private:
    void applyColor();

    ColorSource m_color;
};

} // namespace orvo
