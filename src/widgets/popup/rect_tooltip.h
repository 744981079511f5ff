#pragma once

#include "widgets/popup/custom_tooltip.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

namespace orvo {

class AnchorTracker;
class TooltipBubble;

// The themed hover hint of CustomTooltip, anchored to a rectangle of a widget rather than to a
// whole widget: the form painted views (grids, lists) use for their cells and rows, which have
// no widget of their own. The view decides when to show it (its QEvent::ToolTip) and hides it
// when the pointer leaves the cell; the hint follows the view when it moves and goes when the
// view leaves the screen.
class RectTooltip : public QObject {
    Q_OBJECT
public:
    explicit RectTooltip(QWidget* view, CustomTooltipOptions options = {});
    ~RectTooltip() override;

    const CustomTooltipOptions& options() const { return m_options; }
    void setOptions(const CustomTooltipOptions& options);

    // Shows `message` for `rect` (in the view's coordinates), replacing a shown hint; nothing
    // for an empty message, while the view is off screen or when no overlay exists.
    void showFor(const QRect& rect, const QString& message);
    void hide();
    bool isShown() const;

    QString message() const { return m_message; }
    QRect anchorRect() const { return m_rect; } // in the view's coordinates
    // The shown hint's box in overlay coordinates (empty while hidden), and its side.
    QRect box() const;
    bool below() const { return m_below; }

private:
    void place();

    QPointer<QWidget> m_view;
    CustomTooltipOptions m_options;
    AnchorTracker* m_tracker = nullptr;
    QPointer<TooltipBubble> m_bubble;
    QString m_message;
    QRect m_rect;
    bool m_below = false;
};

} // namespace orvo
