# Where `cmake --install` puts each kind of file, below any prefix, and the
# facts about the installed tree that the programs are built with. Each
# folder writes the values it needs into a header of its own (configure_file):
# the editor its guide (menusmith/), Publish the menu runtime
# (menusmith/publish/).
include(GNUInstallDirs)

# Folders of our own below the prefix are named after the product.
set(MENU_PRODUCT discmenu)
# The editor's guide, the copyright and the changelog.
set(MENU_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${MENU_PRODUCT})
# The menu runtime that Publish copies onto discs (cmake/Runtime.cmake).
set(MENU_RUNTIME_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/${MENU_PRODUCT}/runtime)
# The oldest glibc the runtime starts on: the newest GLIBC_ symbol version that
# the menu and the gathered libraries ask for (Debian 12's Qt asks for 2.35).
# The gathering fails when a library asks for more, so README and the disc's
# README.txt, which Publish writes, stay true.
set(MENU_GLIBC_FLOOR 2.35)

# The installed programs find their files relative to their own folder, so
# the tree works below any prefix: dir as seen from the program folder.
function(menu_path_from_bindir variable dir)
  file(RELATIVE_PATH relative ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
       ${CMAKE_INSTALL_PREFIX}/${dir})
  set(${variable} ${relative} PARENT_SCOPE)
endfunction()

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The menu for Windows, one file, that Publish puts on discs beside the Linux
# runtime: menu.exe of the cross build (`make windows`) or the file given with
# -DMENU_WINDOWS_RUNTIME=. dist/CMakeLists.txt installs it beside the runtime
# when it exists at configure time; Publish also finds it in the build tree.
set(MENU_WINDOWS_MENU_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/${MENU_PRODUCT}/windows)
set(MENU_WINDOWS_RUNTIME ${PROJECT_SOURCE_DIR}/build-windows/menu/menu.exe
    CACHE FILEPATH "The menu.exe that discs carry for Windows")
