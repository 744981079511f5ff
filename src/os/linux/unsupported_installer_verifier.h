#pragma once

#include "os/installer_verifier.h"

namespace orvo {

// Installers are Windows programs signed for Windows' own trust verification; nothing here can
// check one, so every file is refused and no installer is ever started.
class UnsupportedInstallerVerifier final : public InstallerVerifier {
public:
    InstallerVerdict verify(const QString& path) const override;
};

} // namespace orvo
