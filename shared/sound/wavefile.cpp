/*
 * Parses a RIFF WAVE file held in memory into its format and its whole frames of samples. readWave
 * walks the chunks after the 12-byte header. It hands each "fmt " body to readFormat, which reads
 * little-endian fields through u16 and u32 and uses sampleOf to turn tag and bit depth into a
 * Sample. It returns at the first "data" chunk, cut to whole frames of the format read so far. A
 * data chunk before any format, a format that fails its checks, or a file with no data chunk gives
 * nothing.
 */
#include "wavefile.h"

#include <QtEndian>

namespace {

// Format tags of the fmt chunk: integer PCM, IEEE float, and the extensible header whose real tag
// sits in its sub-format.
constexpr quint16 pcmTag = 1;
constexpr quint16 floatTag = 3;
constexpr quint16 extensibleTag = 0xFFFE;

quint16 u16(const char* at) {
    return qFromLittleEndian<quint16>(at);
}

quint32 u32(const char* at) {
    return qFromLittleEndian<quint32>(at);
}

// Only 32-bit float and 8, 16, 24 or 32-bit integer PCM give a sample; any other tag or depth
// gives nothing.
std::optional<WaveFormat::Sample> sampleOf(quint16 tag, int bits) {
    using Sample = WaveFormat::Sample;
    if (tag == floatTag)
        return bits == 32 ? std::optional(Sample::Float32) : std::nullopt;
    if (tag != pcmTag)
        return std::nullopt;
    switch (bits) {
    case 8:
        return Sample::Unsigned8;
    case 16:
        return Sample::Signed16;
    case 24:
        return Sample::Signed24;
    case 32:
        return Sample::Signed32;
    default:
        return std::nullopt;
    }
}

// The "fmt " chunk's body.
std::optional<WaveFormat> readFormat(const char* body, quint32 size) {
    // The first 16 bytes hold the tag, channels, rate, byte rate, block align and bits; the byte
    // rate at offset 8 is not read.
    if (size < 16)
        return std::nullopt;
    quint16 tag = u16(body);
    const int channels = u16(body + 2);
    const quint32 rate = u32(body + 4);
    const int blockAlign = u16(body + 12);
    const int bits = u16(body + 14);
    // The extensible header names the real format in its sub-format's first two bytes.
    if (tag == extensibleTag) {
        if (size < 40)
            return std::nullopt;
        tag = u16(body + 24);
    }
    const auto sample = sampleOf(tag, bits);
    // The rate is kept to at most 384000, so int(rate) below cannot overflow; channels run from 1
    // to 8.
    if (!sample || channels < 1 || channels > 8 || rate < 1 || rate > 384000)
        return std::nullopt;
    WaveFormat format{*sample, channels, int(rate)};
    // The block alignment must equal the frame size worked out from the format; for example, 2
    // channels of Signed24 need exactly 6.
    if (blockAlign != format.bytesPerFrame())
        return std::nullopt;
    return format;
}

} // namespace

int WaveFormat::bytesPerFrame() const {
    switch (sample) {
    case Sample::Unsigned8:
        return channels;
    case Sample::Signed16:
        return channels * 2;
    case Sample::Signed24:
        return channels * 3;
    case Sample::Signed32:
    case Sample::Float32:
        return channels * 4;
    }
    // Reached only for a value outside the enum; every listed sample returns above.
    return 0;
}

std::optional<Wave> readWave(const QByteArray& file) {
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<WaveFormat> format;
    qsizetype at = 12;
    // Each chunk header is 8 bytes, an id and a little-endian length; the walk ends when fewer
    // than 8 bytes remain.
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const quint32 declared = u32(file.constData() + at + 4);
        const qsizetype body = at + 8;
        // A declared length past the file's end is clipped to the bytes present, so a cut-short
        // chunk is still read.
        const qsizetype size = qMin<qsizetype>(declared, file.size() - body);
        if (id == "fmt ") {
            format = readFormat(file.constData() + body, quint32(size));
            if (!format)
                return std::nullopt;
        } else if (id == "data") {
            if (!format)
                return std::nullopt;
            // Drops a trailing partial frame. For example, 1001 bytes of 16-bit stereo at 4 bytes
            // a frame keep 1000. The frame size is never zero here, because readFormat matched it
            // to the block alignment with at least one channel.
            const qsizetype whole = size - size % format->bytesPerFrame();
            return Wave{*format, file.mid(body, whole)};
        }
        // Chunks are padded to an even length.
        at = body + qsizetype(declared) + (declared & 1);
    }
    return std::nullopt;
}
