# The menu's portable runtime: the program with the Qt plugins and the shared
# libraries it needs that a plain desktop may lack (cmake/GatherRuntime.cmake
# says which are left to the system and why). The build gathers it in
# runtime/ of the build tree; `cmake --install` (component "runtime") puts it
# in MENU_RUNTIME_INSTALL_DIR (cmake/InstallDirs.cmake), where the editor's
# Publish finds it; the static menu's runtime, when there is one, goes there
# instead. Linux only: the gathering rewrites ELF search paths.
find_program(PATCHELF_PROGRAM patchelf REQUIRED)
find_program(OBJDUMP_PROGRAM NAMES objdump ${CMAKE_OBJDUMP})
set(MENU_RUNTIME_DIR ${PROJECT_BINARY_DIR}/runtime)
set(gatherScript ${PROJECT_SOURCE_DIR}/cmake/GatherRuntime.cmake)
set(qtPlugins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})
# What a disc may carry; a sanitizer build's runtime brings its sanitizer
# libraries and is not for discs.
set(sizeLimit 80)
if(MENU_SANITIZE)
  set(sizeLimit 0)
endif()
# A static menu (cmake/StaticMenu.cmake) travels with what the LGPL asks for
# relinking it, and in a quarter of the room.
set(staticArguments "")
set(staticDepends "")
if(MENU_STATIC_RUNTIME)
  set(sizeLimit 25)
  include(${PROJECT_SOURCE_DIR}/cmake/RelinkSources.cmake)
  debian_source_version(qtDebianVersion libqt6core6)
  debian_source_version(qtWaylandDebianVersion libqt6waylandclient6)
  debian_source_version(libzipDebianVersion libzip4)
  debian_source_version(mbedtlsDebianVersion libmbedcrypto7)
  set(staticArguments
      -DSTATIC_QT=ON -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DVERSION=${PROJECT_VERSION}
      -DQT_VERSION=${Qt6_VERSION} -DLIBZIP_VERSION=${libzip_VERSION}
      -DQT_DEBIAN_VERSION=${qtDebianVersion} -DQT_WAYLAND_DEBIAN_VERSION=${qtWaylandDebianVersion}
      -DLIBZIP_DEBIAN_VERSION=${libzipDebianVersion} -DMBEDTLS_DEBIAN_VERSION=${mbedtlsDebianVersion})
  set(staticDepends ${PROJECT_SOURCE_DIR}/cmake/RelinkSources.cmake
      ${PROJECT_SOURCE_DIR}/dist/linux/SOURCES.txt.in)
endif()

add_custom_command(
  OUTPUT ${MENU_RUNTIME_DIR}/qt.conf
  COMMAND ${CMAKE_COMMAND} -DMENU=$<TARGET_FILE:menu> -DDESTINATION=${MENU_RUNTIME_DIR}
          -DQT_PLUGINS=${qtPlugins} -DPATCHELF=${PATCHELF_PROGRAM} -DSTRIP=${CMAKE_STRIP}
          -DOBJDUMP=${OBJDUMP_PROGRAM} -DGLIBC_FLOOR=${MENU_GLIBC_FLOOR} -DSIZE_LIMIT_MIB=${sizeLimit}
          ${staticArguments} -P ${gatherScript}
  DEPENDS menu ${gatherScript} ${staticDepends}
  COMMENT "Gathering the menu runtime"
  VERBATIM)
add_custom_target(menu_runtime ALL DEPENDS ${MENU_RUNTIME_DIR}/qt.conf)

if(MENU_STATIC_RUNTIME)
  install(DIRECTORY ${MENU_RUNTIME_DIR}/ DESTINATION ${MENU_RUNTIME_INSTALL_DIR}
          USE_SOURCE_PERMISSIONS COMPONENT runtime)
  return()
elseif(EXISTS ${MENU_STATIC_RUNTIME_DIR}/qt.conf)
  install(DIRECTORY ${MENU_STATIC_RUNTIME_DIR}/ DESTINATION ${MENU_RUNTIME_INSTALL_DIR}
          USE_SOURCE_PERMISSIONS COMPONENT runtime)
  return()
endif()
install(CODE "
  set(MENU \"$<TARGET_FILE:menu>\")
  set(DESTINATION \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${MENU_RUNTIME_INSTALL_DIR}\")
  set(QT_PLUGINS \"${qtPlugins}\")
  set(PATCHELF \"${PATCHELF_PROGRAM}\")
  set(STRIP \"${CMAKE_STRIP}\")
  set(OBJDUMP \"${OBJDUMP_PROGRAM}\")
  set(GLIBC_FLOOR \"${MENU_GLIBC_FLOOR}\")
  set(SIZE_LIMIT_MIB ${sizeLimit})
  include(\"${gatherScript}\")"
  COMPONENT runtime)
