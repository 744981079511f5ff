#include "pages/cloud_server/server_manage/files/components/file_toolbar_slot.h"

#include "app/app_context.h"
#include "pages/cloud_server/server_manage/files/components/file_toolbar.h"

namespace orvo {

FileToolbarSlot& FileToolbarSlot::of(AppContext& context) {
    if (auto* slot = context.find<FileToolbarSlot>())
        return *slot;
    return context.provide<FileToolbarSlot>(std::make_unique<FileToolbarSlot>());
}

void FileToolbarSlot::clear(const FileToolbar* toolbar) {
    if (m_live.data() == toolbar)
        m_live = nullptr;
}

} // namespace orvo
