#pragma once

#include <QString>

namespace orvo::gallery {

class GalleryWindow;

// The sections of the rich-text editor, the tables, the image preview, the image picker and the
// drag-and-drop group list, with sample data.
void addRichKitSections(GalleryWindow& window);

// Opens one of them at start, for screenshots: "editor", "table", "pager", "preview", "choice",
// "crop", "groups". False for an unknown name.
bool runRichKitDemo(GalleryWindow& window, const QString& name);

} // namespace orvo::gallery
