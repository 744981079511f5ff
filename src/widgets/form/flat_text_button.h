#pragma once

#include <QFont>
#include <QMargins>
#include <QWidget>
#include <functional>
#include <optional>

namespace orvo {

// A text-only button without a fill: the label in a colour read at painting time, a hand cursor
// while enabled. Optionally a faint overlay of the label colour while hovered.
class FlatTextButton : public QWidget {
    Q_OBJECT
public:
    explicit FlatTextButton(const QString& text = {}, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    // The label colour, asked at every painting (so it follows the theme and the owner's state).
    void setColor(std::function<QColor()> color);
    void setOnPressed(std::function<void()> action) { m_onPressed = std::move(action); }
    void setPadding(const QMargins& padding);
    void setFontPixelSize(int pixels);
    // A fixed width; without one the button is as wide as its label and padding.
    void setButtonWidth(std::optional<int> width);
    void setHoverOverlay(bool on) { m_hoverOverlay = on; }

    // Runs the action as a click does (only while enabled).
    void click();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_text;
    std::function<QColor()> m_color;
    std::function<void()> m_onPressed;
    QMargins m_padding{8, 6, 8, 6};
    QFont m_font;
    std::optional<int> m_width;
    bool m_hoverOverlay = false;
    bool m_hovered = false;
    bool m_pressed = false;
};

} // namespace orvo
