#pragma once

#include <QtGlobal>

// Conventions of the system the client is built for, as compile-time facts, so the code above
// this layer asks for a convention by name instead of testing the platform itself.
namespace orvo::os {

#ifdef Q_OS_WIN
inline constexpr bool kWindowsConventions = true;
#else
inline constexpr bool kWindowsConventions = false;
#endif

// File paths compare without regard to case.
inline constexpr Qt::CaseSensitivity kPathCase =
    kWindowsConventions ? Qt::CaseInsensitive : Qt::CaseSensitive;

// Programs carry the ".exe" suffix; elsewhere an executable carries no suffix at all.
inline constexpr bool kExecutablesHaveSuffix = kWindowsConventions;

// A "file:///" address drops the slash before a drive letter ("file:///C:/x" names "C:/x").
inline constexpr bool kDriveLetterPaths = kWindowsConventions;

// The system keeps the network profile entries that online play leaves behind.
inline constexpr bool kKeepsNetworkProfiles = kWindowsConventions;

} // namespace orvo::os
