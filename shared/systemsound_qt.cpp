/*
 * Makes a QtSound as the system's start-up sound.
 */
#include "systemsound.h"

#include "qtsound.h"

std::unique_ptr<Sound> makeSystemSound() {
    return std::make_unique<QtSound>();
}
