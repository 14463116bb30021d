/*
 * Makes a WaveSound that opens the system's PCM output only when a sound plays.
 */
#include "systemsound.h"

#include "systempcmoutput.h"
#include "wavesound.h"

std::unique_ptr<Sound> makeSystemSound() {
    return std::make_unique<WaveSound>(&makeSystemPcmOutput);
}
