#pragma once

#include <fileproblem.h>

#include <QString>

#include <optional>

// The file work of bringing a file into the project, without any question.

// The subfolder the author typed, as "a/b" ("" for the project folder itself),
// or nothing when it would not stay inside the project (an absolute path, a
// drive, "..") or holds a character that a Windows disc refuses in a name.
std::optional<QString> projectSubfolder(const QString& typed);

// True when both files can be read and hold the same bytes.
bool sameContent(const QString& first, const QString& second);

// What stopped a copy, and on which of the two files.
struct CopyFailure {
    FileProblem problem = FileProblem::None;
    QString path;
};

// Copies source to target as a whole: the new content takes the place of any
// old one only once it is complete, so a copy that fails leaves target as it
// was. The copy keeps the source's permissions (a program its execute bit).
std::optional<CopyFailure> copyWhole(const QString& source, const QString& target);
