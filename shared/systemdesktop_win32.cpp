/*
 * Makes a Win32Desktop as the system's desktop seam.
 */
#include "systemdesktop.h"

#include "win32desktop.h"

std::unique_ptr<Desktop> makeSystemDesktop() {
    return std::make_unique<Win32Desktop>();
}
