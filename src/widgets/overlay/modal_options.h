#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QVariant>
#include <chrono>
#include <functional>

namespace orvo {

struct ModalOptions {
    // A tap on the barrier or Esc closes the layer with `dismissResult`.
    bool barrierDismissible = true;
    QColor barrierColor = QColor(0, 0, 0, 0x8A);
    QVariant dismissResult;
    // Runs before a close by the barrier or Esc (not before a close with a result).
    std::function<void()> onDismiss;
    // Where the card goes inside the layer; by default centred at its size hint, kept 40 px from
    // the left and right and 24 px from the top and bottom.
    std::function<QRect(const QRect& area, const QSize& cardHint)> placeCard;
    std::chrono::milliseconds openDuration{150};
    std::chrono::milliseconds closeDuration{75};
};

} // namespace orvo
