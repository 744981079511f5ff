#pragma once

#include "os/folder_preparer.h"

#include <memory>
#include <string>
#include <vector>

namespace orvo::win {

// Prepares a data folder for an elevated client: missing folders are created with a protected access
// list (full access for SYSTEM and the Administrators group, nothing inherited from the parent, and
// the same for everything created inside), and reparse points (symbolic links, junctions, mount
// points) are refused on the way and anywhere inside.
class FolderPreparation {
public:
    // The access list of a new folder, in the security descriptor language.
    static constexpr const wchar_t* kAdministratorsOnly = L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)";

    // Binds the descriptor conversion of advapi32. Throws BindingError.
    FolderPreparation();
    ~FolderPreparation();

    // As os::FolderPreparer::prepare.
    os::PreparedFolder prepare(const std::wstring& base, const std::vector<std::wstring>& parts) const;

private:
    struct Api;
    std::unique_ptr<Api> api_;
};

} // namespace orvo::win
