/*
 * Builds the table by converting each byte on its own into UTF-16LE with iconv, using the "CP"
 * name of the code page. If iconv does not know that code page, every entry stays empty.
 */
#include "codepagetable.h"

#include <QByteArray>

#include <iconv.h>

CodePageTable systemCodePageTable(CodePage codePage) {
    CodePageTable table;
    const QByteArray name = "CP" + QByteArray::number(int(codePage));
    const iconv_t converter = ::iconv_open("UTF-16LE", name.constData());
    if (converter == iconv_t(-1))
        return table;
    for (int byte = 0; byte < 256; ++byte) {
        char in[1] = {char(byte)};
        unsigned char out[4] = {};
        char* from = in;
        char* to = reinterpret_cast<char*>(out);
        size_t inLeft = sizeof in;
        size_t outLeft = sizeof out;
        ::iconv(converter, nullptr, nullptr, nullptr, nullptr);
        // A byte counts only when it converts and yields exactly one UTF-16 unit, that is two
        // bytes, read little-endian.
        if (::iconv(converter, &from, &inLeft, &to, &outLeft) != size_t(-1) &&
            outLeft == sizeof out - 2)
            table[size_t(byte)] = char16_t(out[0] | (out[1] << 8));
    }
    ::iconv_close(converter);
    return table;
}
