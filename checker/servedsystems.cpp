/*
 * Picks the systems a disc serves. A directory that bears the Windows menu's name does not count
 * as a published menu.
 */
#include "servedsystems.h"

#include <configpath.h>

#include <QFileInfo>

DiscSystems defaultDiscSystems(const QString& folder, bool windowsMenuAtHand) {
    const auto published = paths::findInFolder(folder, windowsMenuFileName);
    if (windowsMenuAtHand || (published && QFileInfo(*published).isFile()))
        return DiscSystems::both();
    return DiscSystems(runningSystem());
}
