# What the LGPL of a statically linked Qt asks to travel with a menu program,
# for cmake/GatherWindowsRuntime.cmake and cmake/GatherRuntime.cmake: the
# licences of everything linked in, and what it takes to link the menu again
# with another Qt (the menu's sources as one archive, and SOURCES.txt, which
# says where the other sources are and how the program is built).
#
#   relink_sources(FOLDER folder TEMPLATE SOURCES.txt.in LICENCES package:file.txt...)
# reads SOURCE_DIR and VERSION, and the variables the template names.
function(relink_sources)
  cmake_parse_arguments(R "" "FOLDER;TEMPLATE" "LICENCES" ${ARGN})
  file(MAKE_DIRECTORY "${R_FOLDER}/licenses")
  foreach(entry IN LISTS R_LICENCES)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 package)
    list(GET parts 1 name)
    set(copyright "/usr/share/doc/${package}/copyright")
    if(NOT EXISTS "${copyright}")
      message(FATAL_ERROR "${copyright} is missing: install ${package} (scripts/toolchain does)")
    endif()
    file(COPY_FILE "${copyright}" "${R_FOLDER}/licenses/${name}")
  endforeach()
  file(COPY_FILE "${SOURCE_DIR}/LICENSE" "${R_FOLDER}/licenses/discmenu.txt")
  foreach(text LGPL-3 GPL-3)
    file(COPY_FILE "/usr/share/common-licenses/${text}" "${R_FOLDER}/licenses/${text}.txt")
  endforeach()

  # The menu's sources as they were built: what it takes to build the menu
  # again, against another Qt.
  set(ARCHIVE "discmenu-${VERSION}-source.zip")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E tar cf "${R_FOLDER}/${ARCHIVE}" --format=zip
            CMakeLists.txt LICENSE README.md Makefile .clang-format
            cmake config shared unzip checker menu translations dist scripts
    WORKING_DIRECTORY "${SOURCE_DIR}"
    COMMAND_ERROR_IS_FATAL ANY)
  configure_file("${R_TEMPLATE}" "${R_FOLDER}/SOURCES.txt" @ONLY)
endfunction()

# The Debian source version that a toolchain was built from: that of the
# build machine's own package (the same Debian release).
function(debian_source_version variable package)
  execute_process(COMMAND dpkg-query -W -f=\${source:Version} ${package}
                  OUTPUT_VARIABLE version RESULT_VARIABLE failed ERROR_QUIET)
  if(failed OR version STREQUAL "")
    set(version "of Debian 12")
  endif()
  set(${variable} ${version} PARENT_SCOPE)
endfunction()
