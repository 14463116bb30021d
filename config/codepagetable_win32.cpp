/*
 * Converts one byte at a time. With MB_ERR_INVALID_CHARS an undefined byte fails, so its entry
 * stays empty.
 */
#include "codepagetable.h"

#include <windows.h>

CodePageTable systemCodePageTable(CodePage codePage) {
    CodePageTable table;
    for (int byte = 0; byte < 256; ++byte) {
        const char in = char(byte);
        wchar_t out[2] = {};
        if (::MultiByteToWideChar(UINT(codePage), MB_ERR_INVALID_CHARS, &in, 1, out, 2) == 1)
            table[size_t(byte)] = char16_t(out[0]);
    }
    return table;
}
