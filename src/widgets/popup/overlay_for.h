#pragma once

#include "widgets/overlay/overlay_host.h"

namespace orvo {

// The overlay that floating pieces of `widget` go into: the host over its window, else the one of
// the current context (null when neither exists).
inline OverlayHost* overlayFor(const QWidget* widget) {
    if (OverlayHost* host = widget ? OverlayHost::of(widget) : nullptr)
        return host;
    return OverlayHost::current();
}

} // namespace orvo
