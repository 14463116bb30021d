#pragma once

#include <discsystems.h>

#include <QString>

// The menu program for Windows: one file, at the root of a disc that serves
// Windows, beside config.ini.
inline const QString windowsMenuFileName = QStringLiteral("menu.exe");

// The systems a disc in folder serves when nobody says: both when a Windows
// menu is at hand to publish it with, or when the folder already holds one at
// its root (a published disc); else the system this program runs on.
DiscSystems defaultDiscSystems(const QString& folder, bool windowsMenuAtHand);
