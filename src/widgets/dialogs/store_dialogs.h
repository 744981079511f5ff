#pragma once

class QString;
class QWidget;

namespace orvo {

class DialogCard;

// The store's two dialogs over `context`'s window, each a rounded card on a transparent
// background, 24 from the window's edges and closed by a click outside it or its close button:
// the consumption records (at most 980 wide) and the redemption of codes (at most 880 wide; the
// title bar's "CDK兑换" opens this one too).
void showConsumeRecordDialog(QWidget* context);
void showCdkDialog(QWidget* context);
// The frame of both, titled `title`, holding `page` (which it takes); null without an overlay.
DialogCard* openStoreDialog(QWidget* context, const QString& title, int maxWidth, QWidget* page);

} // namespace orvo
