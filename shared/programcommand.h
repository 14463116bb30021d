#pragma once

#include "configpath.h"

#include <QString>
#include <QStringList>

// The folder a record's program starts in: its folder ([ESAM]) when that is
// set and lies on the disc as a folder, else the disc folder, since a folder
// that cannot be made current is passed over.
QString programWorkingFolder(const QString& recordFolder, const QString& discFolder);

// A command line from config.ini made ready to start: split the way a shell
// would, the program looked up in the working folder (with "\" and letter case
// forgiven), and the working folder replaced by the current one when it does
// not exist. The menu starts what this finds and the disc check judges it.
struct ProgramCommand {
    QString program; // the file found, or the bare name as written when none is
    QStringList arguments;
    QString workingFolder;
    QString written;                            // the program as the command line names it
    paths::Match match = paths::Match::Missing; // how program was found in the working folder

    // A name without a folder ("notepad", "setup.sh"): when the working
    // folder lacks it, only the system's search for programs can find it.
    bool isBareName() const;

    static ProgramCommand fromCommandLine(const QString& commandLine, const QString& workingFolder);

    // program written as the first word of a command line, so that
    // fromCommandLine takes it whole: in double quotes when it holds a blank
    // or a quote.
    static QString commandWord(const QString& program);
};
