/*
 * Makes a Win32Sound, which plays through PlaySoundW, as the system sound.
 */
#include "systemsound.h"

#include "win32sound.h"

std::unique_ptr<Sound> makeSystemSound() {
    return std::make_unique<Win32Sound>();
}
