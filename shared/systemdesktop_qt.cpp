/*
 * Makes a QtDesktop as the system's desktop seam.
 */
#include "systemdesktop.h"

#include "qtdesktop.h"

std::unique_ptr<Desktop> makeSystemDesktop() {
    return std::make_unique<QtDesktop>();
}
