# What the build takes from the system, per platform.

# Qt: the menu needs Core, Gui and Widgets; LinguistTools compiles the texts of
# both programs (translations/), and a cross build finds it in the build
# machine's Qt (QT_HOST_PATH). Only the menu's start-up sound outside Windows
# plays through Qt Multimedia (shared/qtsound.*): the editor and a Windows
# build need none of it.
find_package(Qt6 6.2 REQUIRED COMPONENTS Core Gui Widgets LinguistTools)
if(NOT WIN32)
  find_package(Qt6 REQUIRED COMPONENTS Multimedia)
endif()
if(MENU_BUILD_TESTS)
  find_package(Qt6 REQUIRED COMPONENTS Test)
endif()
qt_standard_project_setup()

# libzip, as libzip::zip. Debian's CMake package of libzip also asks for
# libzip's command-line tools, so Linux reads its pkg-config file instead;
# a static libzip (Windows) names ZLIB::ZLIB, found first.
if(WIN32)
  find_package(ZLIB REQUIRED)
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
