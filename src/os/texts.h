#pragma once

// Texts of the OS layer shared by its Windows and Linux implementations, UTF-8. The refusals of a
// data folder's preparation, shown to the user after the caller's own prefix.
namespace orvo::os::texts {

inline constexpr const char* kFolderBaseMissing = "系统数据目录不存在: ";
inline constexpr const char* kFolderNameInvalid = "无效的目录名: ";
inline constexpr const char* kFolderIsLink = "数据目录是链接，出于安全原因拒绝使用: ";
inline constexpr const char* kFolderHoldsLink = "数据目录中含有链接，出于安全原因拒绝使用: ";
inline constexpr const char* kFolderIsFile = "数据目录的位置被文件占用: ";
inline constexpr const char* kFolderUnreadable = "无法读取数据目录: ";
inline constexpr const char* kFolderCreateFailed = "无法创建数据目录: ";
inline constexpr const char* kFolderAccessUnavailable = "无法使用系统的访问控制: ";

} // namespace orvo::os::texts
