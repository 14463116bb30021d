#pragma once

#include <QString>
#include <QStringList>

class Project;
class Prompts;
class UiTexts;

// The files of the project folder that the project names by a relative path,
// as the menu finds them: relative to the folder, with "/", sorted. Read from
// the project as it would be saved now, unsaved changes included.
QStringList filesNamedRelatively(const Project& project);

// Copies the files of Save As into another folder. Each keeps its relative
// path; one with the same content already there is left alone, one that
// differs is replaced only when the author agrees; a copy that fails says why
// and leaves both files as they were, and the others are still copied.
class SaveAsCopy {
public:
    SaveAsCopy(const UiTexts& texts, Prompts& prompts);

    // False when the author cancelled the question; true otherwise, whatever
    // could be copied.
    bool copyNamedFiles(const Project& project, const QString& targetFolder);

private:
    void copyOne(const QString& from, const QString& to, const QString& relative);

    const UiTexts& m_texts;
    Prompts& m_prompts;
};
