#pragma once

#include "desktop.h"

#include <memory>

// The desktop seam of the system the program runs on, chosen by
// shared/CMakeLists.txt: QtDesktop outside Windows, Win32Desktop on Windows.
std::unique_ptr<Desktop> makeSystemDesktop();
