# The menu that discs carry for Linux, linked into one program with a static
# Qt 6.4.2 qtbase, qtwayland's client and a static libzip over mbed TLS that
# scripts/toolchain builds once from Debian's sources:
#   cmake -S . -B build-static -G Ninja -DCMAKE_BUILD_TYPE=Release -DMENU_STATIC_RUNTIME=ON \
#     -DDISCMENU_LINUX_PREFIX=<prefix> -DMENU_BUILD_EDITOR=OFF -DMENU_BUILD_TESTS=OFF \
#     -DMENU_BUILD_BENCH=OFF
# (`make static-menu`). It starts without reading a shared Qt from the disc:
# only the pages it runs are read. The editor, the tests and the installed
# programs keep Debian's shared Qt.
option(MENU_STATIC_RUNTIME "Build the disc's Linux menu against the static Qt of DISCMENU_LINUX_PREFIX" OFF)
if(NOT MENU_STATIC_RUNTIME)
  return()
endif()
if(WIN32 OR MENU_BUILD_EDITOR OR MENU_BUILD_TESTS OR MENU_SANITIZE)
  message(FATAL_ERROR "The static menu is built alone, for Linux: -DMENU_BUILD_EDITOR=OFF "
                      "-DMENU_BUILD_TESTS=OFF, without MENU_SANITIZE")
endif()
if(NOT DISCMENU_LINUX_PREFIX AND DEFINED ENV{DISCMENU_LINUX_PREFIX})
  set(DISCMENU_LINUX_PREFIX "$ENV{DISCMENU_LINUX_PREFIX}")
endif()
if(NOT DISCMENU_LINUX_PREFIX OR NOT EXISTS "${DISCMENU_LINUX_PREFIX}/lib/cmake/Qt6/Qt6Config.cmake")
  message(FATAL_ERROR "DISCMENU_LINUX_PREFIX must name the static Qt and libzip "
                      "(scripts/toolchain linux prints it); got '${DISCMENU_LINUX_PREFIX}'")
endif()
list(PREPEND CMAKE_PREFIX_PATH "${DISCMENU_LINUX_PREFIX}")
# Qt Linguist is not part of qtbase: the build machine's own compiles the texts.
set(Qt6LinguistTools_DIR /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/cmake/Qt6LinguistTools
    CACHE PATH "The build machine's Qt Linguist tools")

# The static libzip names its crypto library by target: mbed TLS's static
# libmbedcrypto from Debian (libmbedtls-dev) serves AES archives.
function(static_libzip_crypto)
  find_library(MBEDCRYPTO_STATIC libmbedcrypto.a REQUIRED)
  add_library(MbedTLS::MbedTLS STATIC IMPORTED GLOBAL)
  set_target_properties(MbedTLS::MbedTLS PROPERTIES IMPORTED_LOCATION ${MBEDCRYPTO_STATIC})
endfunction()

# What the menu reads from a disc before its window shows is mostly its own
# program, paged in as it runs: gold folds Qt's identical functions (half a
# MiB), and a program at a fixed address has no relocations to read and apply
# at start (almost a MiB). Measured with bench/startup/.
add_link_options(-fuse-ld=gold -Wl,--icf=all -no-pie)
