#pragma once

namespace orvo::gallery {

class GalleryWindow;

// Sections of the account widgets: avatars, role chips and channel icons, the badge selector and
// tooltips, and user cards built from given users (nothing is loaded).
void addAccountDemos(GalleryWindow& window);

} // namespace orvo::gallery
