#pragma once

#include <QString>

namespace orvo::popup_texts {

// Accessible name of the transparent layer that closes a popup or a context menu.
inline const QString kBarrierLabel = QStringLiteral("Dismiss");
// Diagnostic line: a popup or menu was asked for in a window without an overlay.
inline const QString kNoOverlay = QStringLiteral("弹出层无法显示: 窗口没有覆盖层");

} // namespace orvo::popup_texts
