#pragma once

// What a file brought into the project is for; it decides the subfolder
// proposed for it.
enum class ImportKind {
    Picture,  // pictures, icons, the window's background
    Program,  // programs the install or extra button starts
    Document, // documents opened with the desktop's own program
    Archive,  // zip archives the menu extracts
};
