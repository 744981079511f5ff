#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace orvo {

class RectTooltip;

struct CustomTooltipOptions {
    bool preferBelow = false;
    // y: the distance from the child; x: a left margin of x (when x >= 0) and a right margin of |x|
    // that keep the hint away from the window's edges.
    QPoint offset{0, 16};
};

// Shows its child with a themed hover hint: the message in 12 px text colour in a rounded box of
// the card colour, floating in the window's overlay. It appears after the toolkit's usual hover
// delay (QEvent::ToolTip) and goes when the pointer leaves or presses.
class CustomTooltip : public QWidget {
    Q_OBJECT
public:
    explicit CustomTooltip(QWidget* child, const QString& message = {}, CustomTooltipOptions options = {},
                           QWidget* parent = nullptr);
    ~CustomTooltip() override;

    QWidget* child() const { return m_child; }
    QString message() const { return m_message; }
    void setMessage(const QString& message);
    const CustomTooltipOptions& options() const;
    void setOptions(const CustomTooltipOptions& options);

    // Shows the hint now (a hover that lasted long enough does this); nothing for an empty message.
    void showTooltip();
    void hideTooltip();
    bool isTooltipShown() const;
    // The shown hint's box in overlay coordinates (empty while hidden), and its side.
    QRect tooltipBox() const;
    bool tooltipBelow() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPointer<QWidget> m_child;
    QString m_message;
    RectTooltip* m_hint = nullptr;
};

} // namespace orvo
