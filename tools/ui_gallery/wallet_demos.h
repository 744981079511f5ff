#pragma once

namespace orvo::gallery {

class GalleryWindow;

// The coupon picker's loading placeholders: the grid of three pulsing coupon cards.
void addWalletSection(GalleryWindow& window);

} // namespace orvo::gallery
