#pragma once

#include <configfile.h>
#include <importkind.h>

#include <QList>
#include <QString>
#include <QStringList>

class Project;
class Prompts;
class ProjectHistory;
class UiTexts;

// A file that a drop or a folder import makes into a record.
struct FileToImport {
    QString path;   // where it lies now
    QString folder; // its folder below what was dropped or imported: "" or "Tools/a"
    ImportKind kind = ImportKind::Document;
};

// The files of paths in the order given, each folder walked through with its
// subfolders in name order; hidden files and config.ini files are left out
// (a project's own file is no application). A folder keeps its own name in
// the files' folders ("Tools/a").
QList<FileToImport> filesToImport(const QStringList& paths, const UiTexts& texts);
// The same for the files below folder, whose folders are relative to it.
QList<FileToImport> filesInFolder(const QString& folder, const UiTexts& texts);

// The name a record made from the file at path gets: the file's name without
// its extension.
QString recordNameOf(const QString& path);

// The record for a file, as the install pickers fill it and OK stores it: the
// program's name as the command ("[UNZIP] " + the archive, "[ASS]" + the
// document) and its folder relative to the project folder; the fields left
// empty are unset. Named after the file; no category.
AppEntry recordForFile(const QString& projectFolder, const QString& path, ImportKind kind);

// The category that new records made from files are filed under: the current
// record's when it is one of the project's categories, else the first
// category; "" with categories off or none defined.
QString currentCategory(const Project& project, int currentRecord);

// One record to make: the file, and the name and category it gets.
struct FileRecord {
    FileToImport file;
    QString name;
    QString category;
};

// Makes the records at row, as ONE step of the project's history. The files
// outside the project are first brought in with one question (ProjectImport).
// With categories on, each record is filed under its category, and a category
// that the project lacks is added in the same step; with categories off it
// gets "n/a". Answers how many records were added.
int addFileRecords(ProjectHistory& history, const UiTexts& texts, Prompts& prompts, int row,
                   const QList<FileRecord>& records);
