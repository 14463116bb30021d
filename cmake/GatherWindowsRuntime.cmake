# Gathers what a disc carries for Windows into one folder: menu.exe and,
# in windows-runtime/ beside it (Publish copies that folder onto the disc),
# the licences of everything linked into it and what the LGPL of the
# statically linked Qt asks for, so that the end user can relink the menu
# with another Qt: the menu's own sources as one archive and SOURCES.txt,
# which says where the other sources are and how the program is built.
#   cmake -DMENU=menu.exe -DDESTINATION=folder -DSOURCE_DIR=dir -DVERSION=1.3.0
#         -DQT_VERSION=6.4.2 -DLIBZIP_VERSION=1.7.3 -DQT_DEBIAN_VERSION=... -DLIBZIP_DEBIAN_VERSION=...
#         -DSIZE_LIMIT_MIB=25 -P GatherWindowsRuntime.cmake
# dist/windows/CMakeLists.txt runs it for the build target.
foreach(required MENU DESTINATION SOURCE_DIR VERSION)
  if(NOT ${required})
    message(FATAL_ERROR "GatherWindowsRuntime.cmake needs -D${required}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${DESTINATION}")
set(companions "${DESTINATION}/windows-runtime")
file(COPY "${MENU}" DESTINATION "${DESTINATION}")

# The Debian packages whose code menu.exe holds, with the file each licence
# goes to: Qt (and the libraries it bundles), libzip, zlib, mingw-w64's
# runtime (winpthreads) and GCC's (libstdc++, libgcc).
include(${CMAKE_CURRENT_LIST_DIR}/RelinkSources.cmake)
relink_sources(
  FOLDER "${companions}" TEMPLATE "${SOURCE_DIR}/dist/windows/SOURCES.txt.in"
  LICENCES "libqt6core6:qt6-base.txt" "libzip4:libzip.txt" "libz-mingw-w64:zlib.txt"
           "mingw-w64-common:mingw-w64.txt" "gcc-mingw-w64-base:gcc.txt")

file(SIZE "${DESTINATION}/menu.exe" bytes)
math(EXPR mebibytes "(${bytes} + 1048575) / 1048576")
message(STATUS "menu.exe in ${DESTINATION}: ${mebibytes} MiB (${bytes} bytes)")
if(SIZE_LIMIT_MIB AND mebibytes GREATER SIZE_LIMIT_MIB)
  message(FATAL_ERROR "menu.exe is larger than ${SIZE_LIMIT_MIB} MiB")
endif()
