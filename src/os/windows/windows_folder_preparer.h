#pragma once

#include "os/folder_preparer.h"
#include "os/windows/bound.h"
#include "os/windows/folder_preparation.h"

namespace orvo::win {

// The folder preparation of the OS layer over FolderPreparation; while its functions cannot be bound
// every folder is refused, as none could be created safely.
class WindowsFolderPreparer final : public os::FolderPreparer {
public:
    explicit WindowsFolderPreparer(Bound<FolderPreparation> preparation = {});
    os::PreparedFolder prepare(const std::wstring& base, const std::vector<std::wstring>& parts) override;

private:
    Bound<FolderPreparation> preparation_;
};

} // namespace orvo::win
