#pragma once

#include "codepage.h"

#include <array>
#include <optional>

// The characters of a single-byte code page, byte by byte, as the system's
// own converter gives them: nothing for a byte the code page leaves
// undefined. One implementation per system, chosen by config/CMakeLists.txt:
// glibc's iconv (codepagetable_iconv.cpp) and Windows' MultiByteToWideChar
// (codepagetable_win32.cpp), so that neither needs ICU. codepage.cpp makes
// one table of it that reads and writes alike on every system.
using CodePageTable = std::array<std::optional<char16_t>, 256>;
CodePageTable systemCodePageTable(CodePage codePage);
