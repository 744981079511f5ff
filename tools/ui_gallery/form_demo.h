#pragma once

namespace orvo::gallery {

class GalleryWindow;

// Sections of the form controls: buttons, text fields and drop-downs, number and code inputs,
// and a small settings page with its save bar. Each demo owns its values, as a page does.
void addFormDemos(GalleryWindow& window);

} // namespace orvo::gallery
