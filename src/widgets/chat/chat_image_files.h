#pragma once

#include "app/app_config.h"

#include <QDateTime>
#include <QString>
#include <optional>

class QImage;

namespace orvo {

class Clock;

// The pictures the chat editor puts into a message before it is sent: pasted image data and
// copies of files the user picked, all in the chat image folder, the one local folder whose
// pictures the client shows and uploads. The files are never removed: the local copies of sent
// messages and stored drafts keep drawing from them.
class ChatImageFiles {
public:
    ChatImageFiles(const AppConfig& config, const Clock& clock);
    // The chat image folder of the current context, on its clock.
    static ChatImageFiles forCurrentContext();

    // "image-file-" + the local time as "yyyy-MM-ddTHH_mm_ss.zzz" + ".png" (ISO 8601 with "_" for
    // ":"; the clock has milliseconds, so there are always three fraction digits).
    static QString pastedFileName(const QDateTime& time);
    // `name` itself when nothing of that name is in `folder`, else the first free one of
    // name + "-2", "-3", … (before the extension).
    static QString freeName(const QString& folder, const QString& name);

    // Writes the image as PNG (through a temporary file that replaces nothing) and answers its
    // path; none when the folder or the file cannot be written.
    std::optional<QString> writePasted(const QImage& image) const;
    // Copies a picked file under a new unique name with the same extension and answers the
    // copy's path; none when it cannot be read or written.
    std::optional<QString> copyPicked(const QString& sourcePath) const;

    const QString& folder() const { return m_folder; }

private:
    // Makes the folder (and "OrvoTemp") owner-only; false when it cannot be had.
    bool ensureFolder() const;

    AppConfig m_config;
    QString m_folder;
    const Clock& m_clock;
};

} // namespace orvo
