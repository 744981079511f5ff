#pragma once

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace orvo {

// One gradient swatch of a server card preset: a square with 2 px corners filled from its top-left
// to its bottom-right corner through the preset's colours in order. Colours are read as preset
// colour texts; unreadable ones are left out, and a swatch with none readable shows the card
// colour. The selected swatch has a 1.5 px primary border, a pointed-at one a 1 px border in the
// primary colour at 50 %, the others a 0.5 px divider border. A click runs the action.
class ColorPresetItem : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSize = 14;

    ColorPresetItem(const QStringList& colors, bool selected, std::function<void()> onTap,
                    QWidget* parent = nullptr);

    const QList<QColor>& colors() const { return m_colors; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isHovered() const { return m_hovered; }

    // The brush of the swatch's face for `box`: the gradient of `colors`, one colour alone, or,
    // without any, none (the caller fills the card colour).
    static QBrush faceBrush(const QList<QColor>& colors, const QRectF& box);

    QSize sizeHint() const override { return {kSize, kSize}; }
    QSize minimumSizeHint() const override { return {kSize, kSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QList<QColor> m_colors;
    bool m_selected;
    bool m_hovered = false;
    std::function<void()> m_onTap;
};

} // namespace orvo
