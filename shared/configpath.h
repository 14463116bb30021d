#pragma once

#include <QString>

#include <optional>

// Paths in config.ini were written on Windows: "\" separators, any letter case,
// relative to the menu's folder. A disc authored there must also work on a
// case-sensitive file system, so every lookup goes through here.
namespace paths {

// How a stored path was found.
enum class Match {
    Exact,     // as written ("\" read as "/")
    OtherCase, // only with some part in another letter case
    Missing,
};

struct Lookup {
    QString path; // as resolve() gives it
    Match match = Match::Missing;
};

// resolve() and how it found the path. An empty path is the folder itself.
Lookup lookUp(const QString& storedPath, const QString& folder);

// The file or folder that storedPath names, relative to folder unless it is
// absolute. When the exact path does not exist, each component is matched
// without regard to letter case. A path that still matches nothing is
// returned as written (joined to folder), so that opening it fails as it
// would have. Drive-letter paths cannot be meaningful where "/" is the
// separator and are returned unchanged.
QString resolve(const QString& storedPath, const QString& folder);

// The entry of folder called name, exactly or else in another letter case;
// nothing when there is none. Used for the fixed media names such as
// "sound.wav" and "splash.bmp".
std::optional<QString> findInFolder(const QString& folder, const QString& name);

// True for "C:\..." and "c:" style paths.
bool hasDriveLetter(const QString& path);

// True when storedPath names a place from the root of a system rather than
// from a folder: "/usr/bin/x", "\\server\share", "C:\Windows\x.exe".
bool isAbsolute(const QString& storedPath);

// True when path, once cleaned, is folder or lies below it.
bool isWithin(const QString& path, const QString& folder);

// True when storedPath, taken from folder, leaves root: an absolute path, or
// one whose ".." climb above root. Such a path cannot travel with a copy of
// root.
bool leaves(const QString& storedPath, const QString& folder, const QString& root);

} // namespace paths
