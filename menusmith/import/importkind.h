#pragma once

#include <QString>

class UiTexts;

// What a file brought into the project is for; it decides the subfolder
// proposed for it.
enum class ImportKind {
    Picture,  // pictures, icons, the window's background
    Program,  // programs the install or extra button starts
    Document, // documents opened with the desktop's own program
    Archive,  // zip archives the menu extracts
};

// What a record made from the file at path starts: a program when the menu
// would start it as one (a Windows program by its name, a program or script
// of this system by its first bytes), an archive when the zip picker lists
// it, else a document that the desktop opens.
ImportKind recordKindOf(const QString& path, const UiTexts& texts);
