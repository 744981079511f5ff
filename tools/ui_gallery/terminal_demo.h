#pragma once

namespace orvo::gallery {

class GalleryWindow;

// A hosted server's console over the sample server log: colours, Chinese text, scrollback and
// selection (drag to select, right click to copy).
void addTerminalSection(GalleryWindow& window);

} // namespace orvo::gallery
