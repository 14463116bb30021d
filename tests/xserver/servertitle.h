#pragma once

#include <QString>

// The title that the X server named by DISPLAY holds for the window, as a
// window manager shows it (_NET_WM_NAME). Kept apart from the tests, whose Qt
// names the X headers' macros would clash with.
QString serverWindowTitle(unsigned long window);
