#pragma once

#include "sound.h"

#include <memory>

// The menu's start-up sound on the system it runs on, in the library that
// shared/CMakeLists.txt chooses (shared_sound): PlaySoundW on Windows
// (Win32Sound), PulseAudio or ALSA elsewhere (WaveSound).
std::unique_ptr<Sound> makeSystemSound();
