#include "os/linux/unsupported_installer_verifier.h"

namespace orvo {

InstallerVerdict UnsupportedInstallerVerifier::verify(const QString&) const {
    return InstallerVerdict{false, QStringLiteral("此系统无法验证安装包的数字签名，已拒绝安装")};
}

} // namespace orvo
