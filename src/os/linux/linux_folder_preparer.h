#pragma once

#include "os/folder_preparer.h"

namespace orvo::os {

// Folder preparation on Linux: missing folders are created owner-only (0700); a symbolic link on
// the way or anywhere inside the prepared folder is refused.
class LinuxFolderPreparer final : public FolderPreparer {
public:
    PreparedFolder prepare(const std::wstring& base, const std::vector<std::wstring>& parts) override;
};

} // namespace orvo::os
