#pragma once

namespace orvo::gallery {

class GalleryWindow;

// Sections of the floating pieces: anchored popups (click, hover, builder, outside controller),
// tooltips on each side and with margins, and a right-click area.
void addPopupDemos(GalleryWindow& window);

} // namespace orvo::gallery
