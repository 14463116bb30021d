# What the build takes from the system, per platform.

# Qt: the menu needs Core, Gui and Widgets; LinguistTools compiles the texts of
# both programs (translations/), and a cross build or the static menu build
# (cmake/StaticMenu.cmake) finds it in the build machine's Qt.
find_package(Qt6 6.2 REQUIRED COMPONENTS Core Gui Widgets LinguistTools)
if(MENU_BUILD_TESTS)
  find_package(Qt6 REQUIRED COMPONENTS Test)
endif()
qt_standard_project_setup()

# libzip, as libzip::zip. Debian's CMake package of libzip also asks for
# libzip's command-line tools, so Linux reads its pkg-config file instead;
# a static libzip (Windows, the static menu) names ZLIB::ZLIB, found first,
# and the static menu's its crypto library (cmake/StaticMenu.cmake).
if(WIN32 OR MENU_STATIC_RUNTIME)
  find_package(ZLIB REQUIRED)
  if(MENU_STATIC_RUNTIME)
    static_libzip_crypto()
  endif()
  find_package(libzip 1.7 CONFIG REQUIRED)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET GLOBAL libzip)
  add_library(libzip::zip ALIAS PkgConfig::LIBZIP)
endif()

# Every shared library the programs load comes from the system, so they carry
# no search path: an $ORIGIN one would let a library planted beside them load,
# and CMake pads the build tree's path with empty (current folder) entries to
# make room for it.
set(CMAKE_INSTALL_RPATH "")
