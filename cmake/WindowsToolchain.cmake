# Cross build for 64-bit Windows with Debian's mingw-w64 (POSIX threads) and
# the static Qt and libzip that scripts/toolchain windows makes:
#   cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/WindowsToolchain.cmake -DDISCMENU_WINDOWS_PREFIX=<prefix>
# The prefix may also come from the environment (DISCMENU_WINDOWS_PREFIX).
# Qt's tools (moc, rcc, uic, Linguist) are the build machine's own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

if(NOT DISCMENU_WINDOWS_PREFIX AND DEFINED ENV{DISCMENU_WINDOWS_PREFIX})
  set(DISCMENU_WINDOWS_PREFIX "$ENV{DISCMENU_WINDOWS_PREFIX}")
endif()
if(NOT DISCMENU_WINDOWS_PREFIX OR NOT EXISTS "${DISCMENU_WINDOWS_PREFIX}/lib/cmake/Qt6")
  message(FATAL_ERROR "DISCMENU_WINDOWS_PREFIX must name the Windows Qt and libzip "
                      "(scripts/toolchain windows prints it); got '${DISCMENU_WINDOWS_PREFIX}'")
endif()
# try_compile projects see the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DISCMENU_WINDOWS_PREFIX)

set(mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)

# Libraries, headers and CMake packages come from the Windows prefix and
# mingw's own tree, programs from the build machine.
set(CMAKE_FIND_ROOT_PATH "${DISCMENU_WINDOWS_PREFIX}" /usr/${mingw})
set(CMAKE_PREFIX_PATH "${DISCMENU_WINDOWS_PREFIX}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(QT_HOST_PATH /usr CACHE PATH "The build machine's Qt, whose tools the cross build runs")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
