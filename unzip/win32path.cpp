/*
 * Converts between UTF-8 and UTF-16, builds "\\?\" paths and turns system error numbers into
 * FsError values with the system's own message text. Paths go through toWide and then
 * GetFullPathNameW, and failure() classifies an error and fetches its text through errorText,
 * which uses toUtf8.
 */
#include "win32path.h"

#include <windows.h>

#include <vector>

namespace unz::win32 {

namespace {

// ERROR_DISK_QUOTA_EXCEEDED, which mingw's headers lack.
constexpr unsigned long kDiskQuotaExceeded = 1295;

} // namespace

bool toWide(const std::string& utf8, std::wstring& wide) {
    wide.clear();
    // MultiByteToWideChar returns 0 for an empty input, which would look like a failure, so empty
    // text is handled first.
    if (utf8.empty()) {
        return true;
    }
    const int size = static_cast<int>(utf8.size());
    // With no buffer the call returns the number of UTF-16 units needed; MB_ERR_INVALID_CHARS
    // makes invalid UTF-8 yield 0 instead of replacement characters.
    const int length =
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (length <= 0) {
        return false;
    }
    wide.resize(static_cast<std::size_t>(length));
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), length);
    return true;
}

std::string toUtf8(const std::wstring& wide) {
    if (wide.empty()) {
        return {};
    }
    const int size = static_cast<int>(wide.size());
    const int length =
        ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) {
        ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
    }
    return utf8;
}

std::wstring extendedPath(const std::string& utf8) {
    std::wstring given;
    // An empty path stands for the current folder.
    if (!toWide(utf8.empty() ? std::string(".") : utf8, given)) {
        return {};
    }
    for (wchar_t& c : given) {
        if (c == L'/') {
            c = L'\\';
        }
    }
    const std::wstring prefix = L"\\\\?\\";
    if (given.starts_with(prefix)) {
        return given;
    }
    // Asked with no buffer, the call gives the size including the closing null; filled, it returns
    // the length without it, so a result not below needed means the buffer was too small.
    const DWORD needed = ::GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
    if (needed == 0) {
        return {};
    }
    std::vector<wchar_t> full(needed);
    const DWORD length = ::GetFullPathNameW(given.c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed) {
        return {};
    }
    std::wstring path(full.data(), length);
    // "\\server\share\x" becomes "\\?\UNC\server\share\x".
    if (path.starts_with(L"\\\\")) {
        return prefix + L"UNC\\" + path.substr(2);
    }
    return prefix + path;
}

std::string errorText(unsigned long error) {
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length > 0 ? std::wstring(buffer, length) : std::wstring();
    ::LocalFree(buffer);
    // The system's text ends in a full stop and a line break, so "Access is denied.\r\n" becomes
    // "Access is denied".
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' ||
                             text.back() == L'.')) {
        text.pop_back();
    }
    return text.empty() ? "system error " + std::to_string(error) : toUtf8(text);
}

FsError failure(unsigned long error) {
    FsError result;
    result.failed = true;
    // Full disc, exhausted quota and too large a file all come out as diskFull, one condition for
    // the engine.
    result.diskFull = error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL ||
                      error == kDiskQuotaExceeded || error == ERROR_FILE_TOO_LARGE;
    result.notAFolder = error == ERROR_DIRECTORY || error == ERROR_CANT_ACCESS_FILE ||
                        error == ERROR_REPARSE_TAG_INVALID;
    result.text = errorText(error);
    return result;
}

} // namespace unz::win32
