#pragma once

#include "importkind.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Prompts;
class UiTexts;

// The subfolder first proposed for a kind of file: "pictures", "programs",
// "documents" or "archives", the same in every language so that a project
// keeps one layout whoever edits it.
QString proposedSubfolder(ImportKind kind);

// One of several files brought in together.
struct IncomingFile {
    QString path;   // the file as it lies now
    QString folder; // where it goes below the subfolder chosen: "" or "Tools/a"
};

// Brings a file from outside the project folder into it. A file outside the
// project would be missing on the disc made from it, so whatever chooses an
// outside file (the pickers) comes through here: one question offers to copy
// it into a subfolder the author can change, and nothing in the project is
// overwritten without asking.
class ProjectImport {
public:
    // projectFolder is the folder of the open config.ini; empty for none.
    ProjectImport(const QString& projectFolder, const UiTexts& texts, Prompts& prompts);

    // The file the caller goes on with. Its place in the project when it was
    // copied there, or when a file with the same name and content already lay
    // where the author chose. chosenPath itself when it lies in the project
    // already, when there is no project or no such file, and whenever the
    // author refuses (cancels the question, keeps a different file of the same
    // name) or the copy fails (after saying why): the check then reports it.
    QString bringIn(const QString& chosenPath, ImportKind kind);

    // What a picker stores for chosenPath: the file bringIn answers, relative
    // to the project folder when it lies in it (storedPath).
    QString storedPathOf(const QString& chosenPath, ImportKind kind);

    // Several files at once (a drop, a folder import): those outside the
    // project are copied with ONE question, into one subfolder (first
    // proposed for kind), each into its own folder below it. For each file,
    // in order, what bringIn would answer. After a copy fails (and says why)
    // the files still to copy are left where they are.
    QStringList bringInAll(const QList<IncomingFile>& files, ImportKind kind);

private:
    bool liesOutside(const QString& path) const;
    // The subfolder chosen, "" for the project folder; nothing when cancelled.
    std::optional<QString> askSubfolder(const QString& question, ImportKind kind);
    // Puts the file into subfolder: copies it, or takes the same file found there.
    QString placeIn(const QString& chosenPath, const QString& subfolder);
    QString copyInto(const QString& chosenPath, const QString& target);
    void tell(const QString& text);

    QString m_projectFolder;
    const UiTexts& m_texts;
    Prompts& m_prompts;
    bool m_copyFailed = false;
};
