#pragma once

#include <discsystems.h>

#include <QString>
#include <QStringList>

#include <optional>

// The menu for Windows that Publish puts at the root of a disc: one file,
// menu.exe, and, when they lie beside it, the licences and sources that go
// with it.
namespace windowsruntime {

// Names the menu.exe to publish with, before any other place.
inline constexpr char variable[] = "DISCMENU_WINDOWS_RUNTIME";
// The folder beside menu.exe that travels with it, into the disc's
// discmenu-runtime/windows/.
inline const QString licencesFolderName = QStringLiteral("windows-runtime-licenses");

// Where menu.exe is looked for, in order: the file named (the variable's
// value, when set); beside the installed runtime; the build machine's own
// menu.exe, for an editor that runs from its build tree.
QStringList candidates(const QString& editorFolder, const QString& named);

// The first candidate that is a file, with the variable as it is set.
std::optional<QString> find(const QString& editorFolder);

} // namespace windowsruntime

// The systems a disc serves: those asked for, else both when the menu for
// Windows is found beside the editor or already lies in discFolder, else
// the system the editor runs on.
DiscSystems servedSystems(const std::optional<DiscSystems>& asked, const QString& discFolder,
                          const QString& editorFolder);
