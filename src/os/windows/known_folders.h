#pragma once

#include <memory>
#include <string>

namespace orvo::win {

// Folders the shell knows by their identifier, wherever the system keeps them.
class KnownFolders {
public:
    // Binds SHGetKnownFolderPath of shell32 and CoTaskMemFree of ole32. Throws BindingError.
    KnownFolders();
    ~KnownFolders();

    // The machine-wide program data folder (FOLDERID_ProgramData, usually C:\ProgramData); empty when
    // the shell cannot tell.
    std::wstring programData() const;

private:
    struct Api;
    std::unique_ptr<Api> api_;
};

} // namespace orvo::win
