#pragma once

#include <QByteArray>

#include <optional>

// The samples of a wave file as a sound card takes them: interleaved, little
// endian, whole frames only.
struct WaveFormat {
    // sound/systempcmoutput.cpp maps them to the systems' formats in this order.
    enum class Sample { Unsigned8, Signed16, Signed24, Signed32, Float32 };

    Sample sample = Sample::Signed16;
    int channels = 0;
    int rate = 0;

    int bytesPerFrame() const;
    bool operator==(const WaveFormat&) const = default;
};

struct Wave {
    WaveFormat format;
    QByteArray samples;
};

// Reads a RIFF WAVE file of uncompressed samples (PCM or float, also in the
// extensible header). Anything else, compressed wave formats included, gives
// nothing: the menu plays what Windows plays without codecs and is silent
// otherwise. A data chunk cut short plays the frames it holds.
std::optional<Wave> readWave(const QByteArray& file);
