# Cross-compiles for 64-bit Windows with mingw-w64 (Debian package g++-mingw-w64-x86-64).
# The posix-thread compilers: the win32-thread ones lack std::mutex and std::thread, which
# GoogleTest needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ORVO_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ORVO_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORVO_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${ORVO_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ORVO_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Lets ctest and add_test run the .exe files under Wine when it is installed.
find_program(ORVO_WINE64 wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(ORVO_WINE64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVO_WINE64})
endif()

# The client's resources are compiled by Debian's rcc, which compresses with zstd when it can; the
# cross-built Qt has no zstd to read them back with.
set(CMAKE_AUTORCC_OPTIONS --no-zstd)
