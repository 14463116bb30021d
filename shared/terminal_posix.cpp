/*
 * Writes terminal text straight to stdout or stderr in the local 8-bit encoding, flushing after
 * every write or capture so it shows at once.
 */
#include "terminal.h"

namespace terminal {

namespace {

FILE* streamOf(Stream stream) {
    return stream == Stream::Output ? stdout : stderr;
}

} // namespace

void write(Stream stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), streamOf(stream));
    std::fflush(streamOf(stream));
}

int capture(Stream stream, const std::function<int(FILE*)>& print) {
    const int result = print(streamOf(stream));
    std::fflush(streamOf(stream));
    return result;
}

} // namespace terminal
