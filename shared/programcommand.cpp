/*
 * Turns a config.ini command line into a program, its arguments and a working folder, and picks
 * the folder a record's program starts in. Both look paths up through paths::resolve or
 * paths::lookUp, so "\" separators and letter case are forgiven; commandWord quotes a program so
 * that fromCommandLine's split gives it back whole.
 */
#include "programcommand.h"

#include <configvalues.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>

QString programWorkingFolder(const QString& recordFolder, const QString& discFolder) {
    if (!configvalue::isSet(recordFolder))
        return discFolder;
    const QString folder = paths::resolve(recordFolder, discFolder);
    // A set folder that resolves to no directory falls back to the disc folder too.
    return QFileInfo(folder).isDir() ? folder : discFolder;
}

bool ProgramCommand::isBareName() const {
    return !written.contains(u'/') && !written.contains(u'\\') && !paths::hasDriveLetter(written);
}

ProgramCommand ProgramCommand::fromCommandLine(const QString& commandLine,
                                               const QString& workingFolder) {
    ProgramCommand command;
    command.workingFolder = QFileInfo(workingFolder).isDir() && !workingFolder.isEmpty()
                                ? QDir(workingFolder).absolutePath()
                                : QDir::currentPath();
    command.arguments = QProcess::splitCommand(commandLine);
    if (command.arguments.isEmpty())
        return command;
    command.written = command.arguments.takeFirst();
    const paths::Lookup found = paths::lookUp(command.written, command.workingFolder);
    // A bare name such as "notepad" that is no file here is left for the
    // system's program search.
    if (command.isBareName() && !QFileInfo(found.path).isFile()) {
        command.program = command.written;
        return command;
    }
    command.program = found.path;
    command.match = found.match;
    return command;
}

QString ProgramCommand::commandWord(const QString& program) {
    const bool plain = std::none_of(program.cbegin(), program.cend(),
                                    [](QChar c) { return c.isSpace() || c == u'"'; });
    if (plain)
        return program;
    // Inside quotes the split takes three quotes in a row as one.
    QString escaped = program;
    // For example a"b c becomes "a"""b c", which the split reads as one word holding the quote.
    escaped.replace(u'"', QStringLiteral("\"\"\""));
    return u'"' + escaped + u'"';
}
