#pragma once

// Plain C++ on purpose: the Windows implementation creates folders with their access rules and
// looks for reparse points without Qt.

#include <string>
#include <vector>

namespace orvo::os {

// The outcome of a preparation: the folder's path, or the reason it is refused (UTF-8, shown to
// the user after the caller's own prefix).
struct PreparedFolder {
    std::wstring path;
    std::string error;
    bool ok() const { return error.empty(); }
};

// Makes a data folder that an elevated client writes into and deletes from safe to use, although
// an ordinary user may have prepared it or its parents beforehand.
class FolderPreparer {
public:
    virtual ~FolderPreparer() = default;
    // The folder `base`\`parts`[0]\…: `base` must be an existing folder; each part below it is
    // created when missing, for administrators and the system only on Windows, for the owner only
    // elsewhere. Refused: a part that is no plain folder name, a folder on the way that is a link
    // (a symbolic link, or on Windows any reparse point such as a junction) or a file, and any link
    // inside the prepared folder, so that deleting its contents never reaches beyond it.
    virtual PreparedFolder prepare(const std::wstring& base, const std::vector<std::wstring>& parts) = 0;
};

} // namespace orvo::os
