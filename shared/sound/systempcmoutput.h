#pragma once

#include "pcmoutput.h"

// The system's sound output, loaded when a sound first plays, so that a menu
// without a sound loads no audio library at all: PulseAudio's simple API
// (which PipeWire serves too), else ALSA's default device. Neither is linked:
// a system without them stays silent.
std::unique_ptr<PcmOutput> makeSystemPcmOutput();
