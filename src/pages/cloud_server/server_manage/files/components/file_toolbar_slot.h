#pragma once

#include <QPointer>

namespace orvo {

class AppContext;
class FileToolbar;

// The file manager's live toolbar, which opens the upload list for the rest of the file manager:
// the toolbar that started last, until it closes. One per application context.
class FileToolbarSlot {
public:
    // The context's slot, registered in it at the first use.
    static FileToolbarSlot& of(AppContext& context);

    FileToolbar* live() const { return m_live.data(); }
    void set(FileToolbar* toolbar) { m_live = toolbar; }
    // Empties the slot, but only while it still holds `toolbar`.
    void clear(const FileToolbar* toolbar);

private:
    QPointer<FileToolbar> m_live;
};

} // namespace orvo
