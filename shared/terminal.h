#pragma once

#include <QString>

#include <cstdio>
#include <functional>

// Where the menu answers --help, --version and --check: the terminal it was
// started from. On Windows the menu is a windowed program that opens no
// console of its own: it writes to the console it was started from, or to the
// file or pipe its output was sent to (in UTF-8, as on Linux); started from
// Explorer it has no terminal, and says nothing there. One implementation per
// system (terminal_posix.cpp, terminal_win32.cpp).
namespace terminal {

enum class Stream { Output, Error };

void write(Stream stream, const QString& text);

// Runs print with a C stream whose text, in the local 8-bit encoding,
// reaches stream; returns what print returns.
int capture(Stream stream, const std::function<int(FILE*)>& print);

} // namespace terminal
