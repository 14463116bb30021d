#include "terminal.h"

#include <QByteArray>

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <mutex>

namespace terminal {

namespace {

bool usable(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           ::GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// The handle that stream writes to. Output sent to a file or pipe is used as
// it is; otherwise the console of the program that started the menu, when
// it has one, takes its place. No console is ever made.
HANDLE handleOf(Stream stream) {
    static std::once_flag attached;
    std::call_once(attached, [] {
        const bool outputFree = !usable(::GetStdHandle(STD_OUTPUT_HANDLE));
        const bool errorFree = !usable(::GetStdHandle(STD_ERROR_HANDLE));
        if ((!outputFree && !errorFree) || !::AttachConsole(ATTACH_PARENT_PROCESS))
            return;
        const HANDLE console =
            ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (console == INVALID_HANDLE_VALUE)
            return;
        if (outputFree)
            ::SetStdHandle(STD_OUTPUT_HANDLE, console);
        if (errorFree)
            ::SetStdHandle(STD_ERROR_HANDLE, console);
    });
    return ::GetStdHandle(stream == Stream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

} // namespace

void write(Stream stream, const QString& text) {
    const HANDLE handle = handleOf(stream);
    if (!usable(handle) || text.isEmpty())
        return;
    DWORD written = 0;
    DWORD mode = 0;
    // A console shows every character when it is given UTF-16.
    if (::GetConsoleMode(handle, &mode)) {
        ::WriteConsoleW(handle, text.utf16(), DWORD(text.size()), &written, nullptr);
        return;
    }
    const QByteArray bytes = text.toUtf8();
    ::WriteFile(handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr);
}

// The text goes through a temporary file, so that it reaches the console as
// UTF-16 and a file or pipe as UTF-8 whatever the local 8-bit encoding.
int capture(Stream stream, const std::function<int(FILE*)>& print) {
    wchar_t folder[MAX_PATH + 1] = {};
    wchar_t name[MAX_PATH + 1] = {};
    FILE* file = nullptr;
    if (::GetTempPathW(MAX_PATH + 1, folder) && ::GetTempFileNameW(folder, L"menu", 0, name)) {
        const HANDLE handle =
            ::CreateFileW(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        const int descriptor = handle == INVALID_HANDLE_VALUE
                                   ? -1
                                   : ::_open_osfhandle(intptr_t(handle), _O_RDWR | _O_BINARY);
        file = descriptor < 0 ? nullptr : ::_fdopen(descriptor, "w+b");
    }
    if (file == nullptr)
        return print(stream == Stream::Output ? stdout : stderr);
    const int result = print(file);
    std::fflush(file);
    std::rewind(file);
    QByteArray bytes;
    char buffer[4096];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, qsizetype(read));
    std::fclose(file);
    write(stream, QString::fromLocal8Bit(bytes));
    return result;
}

} // namespace terminal
