#pragma once

#include "wavefile.h"

#include <functional>
#include <memory>

// Where the samples of a playing sound go: the system's sound server or
// card, or a recording in tests. Used from the thread that plays.
class PcmOutput {
public:
    virtual ~PcmOutput() = default;
    // False when the system has no output for this format.
    virtual bool open(const WaveFormat& format) = 0;
    // Blocks until the bytes are taken; false when the output failed.
    virtual bool write(const char* data, qsizetype bytes) = 0;
    // Waits until what was written has been heard.
    virtual void drain() = 0;
};

using PcmOutputFactory = std::function<std::unique_ptr<PcmOutput>()>;
