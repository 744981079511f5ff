#pragma once

#include <QString>

namespace orvo::gallery {

class GalleryWindow;

// The sections of the kit's dialogs: confirm, input, HTML content and file download.
void addDialogDemos(GalleryWindow& window);

// Opens one dialog demo by name ("confirm", "processing", "input", "input-error", "html",
// "agreement", "agreement-error", "download", "download-no-total", "download-fail", "payment",
// "payment-balance"), for
// screenshots. False for an unknown name.
bool openDialogDemo(GalleryWindow& window, const QString& name);

} // namespace orvo::gallery
