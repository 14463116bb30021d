# The Windows build: one static menu.exe that needs only the DLLs every
# Windows has. Qt and libzip are static (scripts/toolchain windows); the C++
# runtime, libgcc and winpthread are linked in as well.
if(NOT WIN32)
  return()
endif()

# The Win32 calls are made in their wide-character form, on Windows 10 and later.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00)
string(APPEND CMAKE_EXE_LINKER_FLAGS " -static -static-libgcc -static-libstdc++")
set(ZLIB_USE_STATIC_LIBS ON)

# Tests run under Wine with a prefix of their own in the build folder
# (tests/windows/wine-run), so that nothing outside it is touched.
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(WINE_PROGRAM wine)
  if(WINE_PROGRAM)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/windows/wine-run
                                      ${PROJECT_BINARY_DIR}/wine-prefix)
  endif()
endif()
