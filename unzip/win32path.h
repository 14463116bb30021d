#pragma once

// What the Windows side of the engine's file layers shares: UTF-8 names and
// paths turned into the wide-character form that the system calls take, and
// the system's own words for an error. Names never pass through the ANSI
// code page.

#include "targetfolder.h"

#include <string>

namespace unz::win32 {

// The UTF-8 text as UTF-16; nothing (false) when it is not valid UTF-8.
bool toWide(const std::string& utf8, std::wstring& wide);
std::string toUtf8(const std::wstring& wide);

// The full path of a UTF-8 path ("/" or "\" separators, relative to the
// current folder unless absolute) in the "\\?\" form, which takes paths of
// any length and every name as it is; empty when it cannot be made.
std::wstring extendedPath(const std::string& utf8);

// The system's message for an error number, without its closing full stop.
std::string errorText(unsigned long error);
// The error as the engine reports it.
FsError failure(unsigned long error);

} // namespace unz::win32
