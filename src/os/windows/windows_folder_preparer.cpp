#include "os/windows/windows_folder_preparer.h"

#include "os/texts.h"

namespace orvo::win {

WindowsFolderPreparer::WindowsFolderPreparer(Bound<FolderPreparation> preparation)
    : preparation_(std::move(preparation)) {}

os::PreparedFolder WindowsFolderPreparer::prepare(const std::wstring& base,
                                                  const std::vector<std::wstring>& parts) {
    if (!preparation_) {
        os::PreparedFolder out;
        out.error = std::string(os::texts::kFolderAccessUnavailable) + preparation_.reason();
        return out;
    }
    return preparation_->prepare(base, parts);
}

} // namespace orvo::win
