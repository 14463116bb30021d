#pragma once

#include <configfile.h>
#include <discsystems.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The files Publish writes at the root of a disc, beside config.ini, so that
// desktops offer to start the menu and people know how to start it by hand.
namespace discfiles {

// The folder below the disc's root that holds the menu runtime, and below
// it, what goes with the menu for Windows (menu.exe, at the root).
inline const QString runtimeFolderName = QStringLiteral("discmenu-runtime");
inline const QString windowsFolderName = QStringLiteral("discmenu-runtime/windows");

// Writes bytes as the whole file at path, or leaves the old file whole:
// nothing, or the file and why it could not be written.
std::optional<QString> writeFile(const QString& path, const QByteArray& bytes);

// [ICON] when it names a file of the project, as written; else empty. The
// disc's icon never points at a file of the author's machine.
QString iconOnDisc(const ConfigFile& config, const QString& projectFolder);

// The disc's name: its title, or the project folder's name when it has none.
QString discLabel(const ConfigFile& config, const QString& projectFolder);

// autorun.inf for Windows Explorer: the label and, when icon is set, the
// icon; on a disc that serves Windows also the menu to start, whose own icon
// stands in for a missing one. In the Windows code page, with CR LF line ends.
QByteArray autorunInf(const QString& label, const QString& icon, bool servesWindows);

// A read-me as dist/disc/ holds it, for a disc that serves systems: the
// part between a line "@linux" (or "@windows") and a line "@end" is kept only
// when the disc serves that system; the marker lines go.
QByteArray readMeFor(const QByteArray& text, DiscSystems systems);

// An ISO 9660 volume name: at most 32 upper-case letters, digits and "_".
QString volumeName(const QString& label);

// Writes autorun.inf, LEGGIMI.txt, README.txt, for a disc that serves Linux
// menu.sh, autorun.sh and .autorun, and, when [ICON] names a picture of the
// project that loads, .VolumeIcon.png into target; the names written go into
// written. A file the project has
// itself, in any letter case, is the author's and stays (FAT and Joliet do not
// tell "readme.txt" from "README.txt"): its name goes into kept. Returns the
// file that could not be written, and why, or nothing.
std::optional<QString> writeDiscFiles(const QString& target, const ConfigFile& config,
                                      const QString& projectFolder, DiscSystems systems,
                                      QStringList* written, QStringList* kept);

} // namespace discfiles
