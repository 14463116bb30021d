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
file(MAKE_DIRECTORY "${companions}/licenses")
file(COPY "${MENU}" DESTINATION "${DESTINATION}")

# The Debian packages whose code menu.exe holds, with the file each licence
# goes to: Qt (and the libraries it bundles), libzip, zlib, mingw-w64's
# runtime (winpthreads) and GCC's (libstdc++, libgcc).
set(licences
  "libqt6core6:qt6-base.txt" "libzip4:libzip.txt" "libz-mingw-w64:zlib.txt"
  "mingw-w64-common:mingw-w64.txt" "gcc-mingw-w64-base:gcc.txt")
foreach(entry IN LISTS licences)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 package)
  list(GET parts 1 name)
  set(copyright "/usr/share/doc/${package}/copyright")
  if(NOT EXISTS "${copyright}")
    message(FATAL_ERROR "${copyright} is missing: install ${package} (scripts/windows-toolchain does)")
  endif()
  file(COPY_FILE "${copyright}" "${companions}/licenses/${name}")
endforeach()
file(COPY_FILE "${SOURCE_DIR}/LICENSE" "${companions}/licenses/discmenu.txt")
foreach(text LGPL-3 GPL-3)
  file(COPY_FILE "/usr/share/common-licenses/${text}" "${companions}/licenses/${text}.txt")
endforeach()

# The menu's sources as they were built: what it takes to build menu.exe
# again, against another Qt.
set(archive "discmenu-${VERSION}-source.zip")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf "${companions}/${archive}" --format=zip
          CMakeLists.txt LICENSE README.md Makefile .clang-format
          cmake config shared unzip checker menu translations dist scripts
  WORKING_DIRECTORY "${SOURCE_DIR}"
  COMMAND_ERROR_IS_FATAL ANY)
set(ARCHIVE "${archive}")
configure_file("${SOURCE_DIR}/dist/windows/SOURCES.txt.in" "${companions}/SOURCES.txt" @ONLY)

file(SIZE "${DESTINATION}/menu.exe" bytes)
math(EXPR mebibytes "(${bytes} + 1048575) / 1048576")
message(STATUS "menu.exe in ${DESTINATION}: ${mebibytes} MiB (${bytes} bytes)")
if(SIZE_LIMIT_MIB AND mebibytes GREATER SIZE_LIMIT_MIB)
  message(FATAL_ERROR "menu.exe is larger than ${SIZE_LIMIT_MIB} MiB")
endif()
