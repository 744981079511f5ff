#pragma once

#include "widgets/popup/custom_tooltip.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

namespace orvo {

class TooltipBubble;

// The hover hint of CustomTooltip for a rectangle inside a painted view (a button of a painted
// card), where no child widget exists to wrap: the view shows it from its help event and hides
// it when the pointer leaves the rectangle, presses, or the view scrolls.
class RectTooltip : public QObject {
    Q_OBJECT
public:
    explicit RectTooltip(QWidget* view, CustomTooltipOptions options = {});
    ~RectTooltip() override;

    // Shows `message` for `rect` (in the view's coordinates); nothing for an empty message.
    void show(const QRect& rect, const QString& message);
    void hide();
    bool isShown() const;
    QString message() const { return m_message; }
    // The rectangle the shown hint belongs to, in the view's coordinates; empty while hidden.
    QRect anchor() const { return isShown() ? m_anchor : QRect(); }
    // The shown hint's box in overlay coordinates (empty while hidden).
    QRect tooltipBox() const;

private:
    QPointer<QWidget> m_view;
    CustomTooltipOptions m_options;
    QPointer<TooltipBubble> m_bubble;
    QRect m_anchor;
    QString m_message;
};

} // namespace orvo
