#pragma once

#include <QColor>
#include <QWidget>

namespace orvo {

class AppTextField;

// An inline colour picker, 268 wide: a saturation-value area (70 % as high as wide) over a hue
// slider and an alpha slider, their thumbs filled with the current colour, and a hexadecimal input
// bar below. The bar shows the colour alpha last ("#RRGGBBAA") and takes "#RRGGBB" or
// "#RRGGBBAA". Every change made by the user (a drag step, a text that reads) reports at once.
class HsvColorPicker : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 268;

    explicit HsvColorPicker(const QColor& color = Qt::white, QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    // The position of the thumbs, each 0..1; kept apart from the colour so that hue and
    // saturation survive a pass through grey or black.
    qreal hue() const { return m_hue; }
    qreal saturation() const { return m_saturation; }
    qreal value() const { return m_value; }
    // Shows `color` without reporting it.
    void setColor(const QColor& color);

    AppTextField* hexField() const { return m_hex; }
    // The saturation-value area and the two sliders, in the picker's coordinates.
    QRect areaRect() const;
    QRect hueRect() const;
    QRect alphaRect() const;

signals:
    void colorChanged(const QColor& color);

private:
    // A pointer step in one of the parts: the position as a fraction of its width and height.
    void pickArea(qreal saturation, qreal value);
    void pickHue(qreal hue);
    void pickAlpha(qreal alpha);
    void takeHsv();
    void takeHexText(const QString& text);
    void refresh(bool rewriteHex);

    QColor m_color;
    qreal m_hue = 0;
    qreal m_saturation = 0;
    qreal m_value = 1;
    QWidget* m_area = nullptr;
    QWidget* m_hueSlider = nullptr;
    QWidget* m_alphaSlider = nullptr;
    AppTextField* m_hex = nullptr;
};

} // namespace orvo
