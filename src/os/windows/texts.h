#pragma once

// Texts of the Windows OS layer, UTF-8. Diagnostic lines of the network-profile clean-up and of the
// protected secrets, and the installer verification errors that the update screen shows after its
// own prefix.
namespace orvo::win::texts {

inline constexpr const char* kProfileCleanStart = "=== 开始网络配置文件清理 ===";
inline constexpr const char* kProfilesOpenFailed = "无法打开网络配置文件注册表项: ";
inline constexpr const char* kProfilesEnumFailed = "枚举注册表项失败: ";
inline constexpr const char* kProfileGuidFailed = "解析配置文件GUID失败: ";
inline constexpr const char* kProfilesTooMany = "警告: 网络配置文件数量超过1000，停止枚举";
inline constexpr const char* kProfilesReadFailed = "获取注册表网络配置文件失败: ";
inline constexpr const char* kProfileNameFailed = "获取配置文件名称失败: ";
inline constexpr const char* kProfilesNone = "注册表中未找到网络配置文件";
inline constexpr const char* kProfilesOpenForRules = "无法打开网络配置文件注册表项进行规则匹配";
inline constexpr const char* kProfileDescriptionFailed = "获取配置文件Description失败: ";
inline constexpr const char* kProfilesSelectedBefore = "\n根据规则筛选出 ";
inline constexpr const char* kProfilesSelectedAfter = " 个配置文件需要清理";
inline constexpr const char* kProfileRulesFailed = "应用清理规则失败: ";
inline constexpr const char* kProfilesKeptBefore = "\n=== 不会被清理的网络配置 (";
inline constexpr const char* kProfilesKeptAfter = " 个) ===";
inline constexpr const char* kProfileKeptName = "✓ ProfileName: ";
inline constexpr const char* kProfileKeptGuid = "  GUID: ";
inline constexpr const char* kProfileUnknownName = "未知";
inline constexpr const char* kProfilesToCleanBefore = "\n需要清理的配置文件: ";
inline constexpr const char* kProfilesToCleanAfter = " 个";
inline constexpr const char* kProfilesNothingToClean = "没有需要清理的网络配置文件";
inline constexpr const char* kProfilesCleanBegin = "\n开始执行清理...";
inline constexpr const char* kProfileDeleting = "正在删除: ";
inline constexpr const char* kProfileDeleted = "  ✓ 删除成功";
inline constexpr const char* kProfileDeleteFailed = "  ✗ 删除失败";
inline constexpr const char* kProfileDeleteErrorBefore = "删除网络配置文件 ";
inline constexpr const char* kProfileDeleteErrorAfter = " 失败: ";
inline constexpr const char* kProfilesDoneBefore = "\n清理完成: 成功删除 ";
inline constexpr const char* kProfilesDoneAfter = " 个配置文件";
inline constexpr const char* kProfileCleanFailed = "网络配置文件清理失败: ";

inline constexpr const char* kInstallerMissing = "安装包不存在";
inline constexpr const char* kInstallerUnsigned = "安装包没有数字签名";
inline constexpr const char* kInstallerUntrusted = "安装包签名验证失败: ";
inline constexpr const char* kInstallerNoSigner = "无法读取安装包的签名者";
inline constexpr const char* kInstallerPublisherUnset = "未配置安装包发布者";
inline constexpr const char* kInstallerPublisherMismatch = "安装包发布者不符: ";
inline constexpr const char* kInstallerCheckUnavailable = "无法使用系统的签名验证: ";

inline constexpr const char* kSecretProtectionUnavailable =
    "系统数据保护不可用，登录状态只在本次运行中保留: ";
inline constexpr const char* kSecretProtectionRefused = "系统数据保护拒绝加密";
inline constexpr const char* kSecretUnreadable = "已保存的登录凭据无法在此电脑和账户下解密，已删除: ";
inline constexpr const char* kSecretStaysStored = "无法删除已保存的登录凭据: ";

} // namespace orvo::win::texts
